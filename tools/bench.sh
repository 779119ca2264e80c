#!/usr/bin/env bash
# Benchmarks, run inside the build environment: tools/dev bench NAME
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-}
case "$name" in
  startup)
    # Process start to the main window's first frame, 20 runs, under Xvfb with Mesa.
    export XDG_DATA_HOME=$(mktemp -d) QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
    export XDG_CONFIG_HOME=$XDG_DATA_HOME
    xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
      for i in $(seq 20); do ./${VELMAR_BUILD_DIR:-build}/tools/render/velmar-render --first-frame 2>/dev/null; done' > /tmp/velmar-startup.txt
    times=$(awk '/first-frame-ms/ {print $2}' /tmp/velmar-startup.txt | sort -n)
    n=$(echo "$times" | wc -l)
    [ "$n" -gt 0 ] || { echo "no run reached its first frame" >&2; exit 1; }
    median=$(echo "$times" | awk -v n="$n" '{t[NR]=$1} END {print (n%2) ? t[(n+1)/2] : (t[n/2]+t[n/2+1])/2}')
    echo "startup to first frame: median ${median} ms, min $(echo "$times" | head -1) ms, max $(echo "$times" | tail -1) ms over $n runs"
    awk '/peak-memory-kib/ {if ($2>m) m=$2} END {printf "peak memory: %.1f MiB\n", m/1024}' /tmp/velmar-startup.txt
    ;;
  logging)
    # 50 MB from a simulated source into a log file, checked byte for byte.
    ./${VELMAR_BUILD_DIR:-build}/bench/bench_logging
    ;;
  satellites)
    # A 10 Hz stream into the open satellites page, under Xvfb with Mesa.
    export XDG_DATA_HOME=$(mktemp -d) QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
    export XDG_CONFIG_HOME=$XDG_DATA_HOME
    xvfb-run -a -s "-screen 0 1920x1080x24" ./${VELMAR_BUILD_DIR:-build}/bench/bench_satellites 2> /tmp/velmar-bench-satellites.log
    ;;
  scatter)
    # A day of fixes into an open scatter plot, under Xvfb with Mesa like the render tool.
    export XDG_DATA_HOME=$(mktemp -d) QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
    export XDG_CONFIG_HOME=$XDG_DATA_HOME
    xvfb-run -a -s "-screen 0 1920x1080x24" ./${VELMAR_BUILD_DIR:-build}/bench/bench_scatter "${@:2}"
    ;;
  terminal)
    # The Terminal page of the real window at 1 MB/s, then a 20 MB burst, under Xvfb with Mesa.
    export XDG_DATA_HOME=$(mktemp -d) QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
    export XDG_CONFIG_HOME=$XDG_DATA_HOME
    xvfb-run -a -s "-screen 0 1920x1080x24" ./${VELMAR_BUILD_DIR:-build}/bench/bench_terminal
    ;;
  download)
    # A 50 MB log file from the simulated Javad receiver over loopback TCP, checked byte for byte.
    ./${VELMAR_BUILD_DIR:-build}/bench/bench_download
    ;;
  *)
    ls bench/ | sed -n 's/^\(.*\)\.cpp$/\1/p'
    echo "usage: tools/dev bench startup|logging|satellites|scatter|terminal|download" >&2
    exit 2
    ;;
esac
