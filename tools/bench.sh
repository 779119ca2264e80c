#!/usr/bin/env bash
# Benchmarks, run inside the build environment: tools/dev bench NAME
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-}
case "$name" in
  startup)
    # Process start to the main window's first frame and the peak memory by
    # then, under Xvfb with Mesa, against a bare Material window (bench/baseline)
    # run the same way. The two alternate run by run, in turns of either order,
    # so that what the rest of the machine does weighs on both alike.
    runs=${2:-15}
    build=${VELMAR_BUILD_DIR:-build}
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    export XDG_DATA_HOME=$work/home QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
    # Settings and caches of their own: other checkouts' runs share the default ones.
    export XDG_CONFIG_HOME=$XDG_DATA_HOME XDG_CACHE_HOME=$XDG_DATA_HOME/cache
    mkdir -p "$XDG_DATA_HOME"
    export RUNS=$runs PROGRAM="./$build/tools/render/velmar-render --first-frame" BASELINE="./$build/bench/bench_baseline"
    xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
      one() { $2 2>/dev/null | sed "s/^/$1 /"; }
      # A first run of each, not counted: the program stores its settings on its
      # first start, and both find the libraries in the page cache afterwards.
      one warm-program "$PROGRAM" >/dev/null; one warm-baseline "$BASELINE" >/dev/null
      for i in $(seq "$RUNS"); do
        if [ $((i % 2)) = 1 ]; then one program "$PROGRAM"; one baseline "$BASELINE"
        else one baseline "$BASELINE"; one program "$PROGRAM"; fi
      done' > "$work/runs.txt"
    median() { sort -n | awk '{v[NR]=$1} END {if (NR) print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
    values() { awk -v who="$1" -v what="$2" '$1==who && $2==what {print $3}' "$work/runs.txt"; }
    for who in program baseline; do
      n=$(values $who first-frame-ms | wc -l)
      [ "$n" -gt 0 ] || { echo "no run of the $who reached its first frame" >&2; exit 1; }
    done
    pt=$(values program first-frame-ms | median); bt=$(values baseline first-frame-ms | median)
    pm=$(values program peak-memory-kib | median); bm=$(values baseline peak-memory-kib | median)
    range() { values "$1" "$2" | sort -n | sed -n '1p;$p' | paste -sd- ; }
    printf 'startup to first frame, median of %d interleaved runs each:\n' "$runs"
    printf '  VelmarGNSS  %6.0f ms (%s)   peak memory %6.1f MiB\n' "$pt" "$(range program first-frame-ms)" "$(echo "$pm" | awk '{print $1/1024}')"
    printf '  baseline    %6.0f ms (%s)   peak memory %6.1f MiB\n' "$bt" "$(range baseline first-frame-ms)" "$(echo "$bm" | awk '{print $1/1024}')"
    awk -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" 'BEGIN {
      rt = pt / bt; rm = pm / bm
      printf "  ratio       %6.2fx time (goal 1.20x)     %6.2fx memory (goal 1.10x)\n", rt, rm
      if (rt > 1.2 || rm > 1.1) { print "  outside the goal"; exit 1 }
    }'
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
  soak)
    # Each family's simulated device with its pages shown in turn, 10 minutes a
    # family unless --minutes says otherwise; --family runs one of them only.
    # Each family in a process of its own, under Xvfb with Mesa.
    families="javad sino velmar velmarModem"
    args=()
    shift
    while [ $# -gt 0 ]; do
      case "$1" in
        --family) families=$2; shift 2 ;;
        --family=*) families=${1#--family=}; shift ;;
        *) args+=("$1"); shift ;;
      esac
    done
    status=0
    for family in $families; do
      work=$(mktemp -d)
      XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
        xvfb-run -a -s "-screen 0 1920x1080x24" ./${VELMAR_BUILD_DIR:-build}/bench/bench_soak --family "$family" "${args[@]}" \
        2> "/tmp/velmar-bench-soak-$family.log" || status=1
      rm -rf "$work"
    done
    exit $status
    ;;
  download)
    # A 50 MB log file from the simulated Javad receiver over loopback TCP, checked byte for byte.
    ./${VELMAR_BUILD_DIR:-build}/bench/bench_download
    ;;
  *)
    ls bench/ | sed -n 's/^\(.*\)\.cpp$/\1/p'
    echo "usage: tools/dev bench startup|logging|satellites|scatter|terminal|download|soak" >&2
    exit 2
    ;;
esac
