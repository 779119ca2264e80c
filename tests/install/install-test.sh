#!/usr/bin/env bash
# Installs the package into a clean Debian 13 root, one that holds nothing but
# a minimal system and what installing the package pulls in, then starts the
# installed program from the PATH offscreen with the probe (InstallProbe.cpp)
# riding along: first frame, every imported module, a simulated device
# connected. The root is made afresh each run; only the downloaded packages
# are kept between runs. Needs root (debootstrap, chroot, mounts).
#
# usage: install-test.sh PACKAGE.deb PROBE.so SOURCE_DIR OUT_DIR
set -euo pipefail
deb=$(realpath "$1") probe=$(realpath "$2") src=$(realpath "$3") out=$4
cache=${VELMAR_DEB_CACHE:-/var/cache/velmargnss/debs}

if [ "$(id -u)" != 0 ]; then
  echo "install-test: needs root for debootstrap and chroot; skipped" >&2
  exit 77
fi
mirror=${VELMAR_MIRROR:-$("$src/tools/dev" mirror || true)}
if [ -z "$mirror" ]; then
  echo "install-test: no Debian archive in this system's apt sources" >&2
  exit 1
fi

mkdir -p "$out" "$cache/bootstrap" "$cache/archives/partial" "$cache/lists/partial"
work=$(mktemp -d /var/tmp/velmargnss-install.XXXXXX)
trap 'rm -rf --one-file-system "$work"' EXIT
root=$work/root
started=$(date +%s)
stage() { echo "install-test: $* ($(( $(date +%s) - started )) s)"; }

stage "making a clean Debian 13 root"
debootstrap --variant=minbase --cache-dir="$cache/bootstrap" trixie "$root" "$mirror" >"$out/debootstrap.log" 2>&1 || {
  tail -20 "$out/debootstrap.log" >&2; exit 1; }

cp /etc/resolv.conf "$root/etc/resolv.conf"
# A root thrown away after one run needs no sync after every file dpkg writes.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/velmar-unsafe-io"
mkdir -p "$root/tmp/probe" "$root/tmp/operator/run"
chown -R 65534:65534 "$root/tmp/operator"
chmod 700 "$root/tmp/operator/run"
cp "$deb" "$probe" "$root/tmp/probe/"
# Every module the interface imports, above the probe document's own imports.
{
  grep -rhoE '^[[:space:]]*import[[:space:]]+Qt[A-Za-z0-9_.]*' "$src/main/Qml" | sed -E 's/^[[:space:]]+//' | sort -u
  cat "$src/tests/install/Probe.qml"
} >"$root/tmp/probe/Probe.qml"

stage "installing $(basename "$deb")"
# The mounts live in this namespace only: nothing stays mounted when it ends.
# Inside tools/dev's build root (a chroot, / no mount point) the namespace
# around it is private already, and its propagation cannot be changed.
propagation=private
mountpoint -q / || propagation=unchanged
unshare --mount --propagation "$propagation" -- env R="$root" C="$cache" D="$(basename "$deb")" P="$(basename "$probe")" bash -c '
  set -euo pipefail
  mount --rbind /dev "$R/dev"
  mount -t proc proc "$R/proc"
  mount --bind "$C/archives" "$R/var/cache/apt/archives"
  mount --bind "$C/lists" "$R/var/lib/apt/lists"
  chroot "$R" apt-get update -qq
  chroot "$R" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "/tmp/probe/$D" >/dev/null
  # Never a build package: what was installed is the package and its dependencies alone.
  for p in g++ cmake qt6-base-dev qt6-declarative-dev; do
    if chroot "$R" dpkg-query -W -f="\${Status}" "$p" 2>/dev/null | grep -q "ok installed"; then
      echo "install-test: build package $p in the clean root" >&2; exit 1
    fi
  done
  echo "install-test: packages in the root: $(chroot "$R" dpkg-query -W -f="\${binary:Package}\n" | wc -l)"

  echo "install-test: the command is $(chroot "$R" sh -c "command -v velmargnss")"
  # The libraries of the program and of the plugins an operator'\''s desktop loads.
  missing=$(chroot "$R" sh -c "
    for f in /usr/bin/velmargnss /usr/lib/velmargnss/*.so \
             /usr/lib/*/qt6/plugins/platforms/libqxcb.so /usr/lib/*/qt6/plugins/imageformats/libqsvg.so \
             /usr/lib/*/qt6/plugins/iconengines/libqsvgicon.so; do
      ldd \"\$f\" | grep \"not found\" | sed \"s|^|\$f: |\"
    done")
  if [ -n "$missing" ]; then echo "install-test: libraries missing:" >&2; echo "$missing" >&2; exit 1; fi

  echo "install-test: starting velmargnss"
  chroot --userspec=65534:65534 "$R" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/tmp/operator \
    XDG_RUNTIME_DIR=/tmp/operator/run LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    LD_PRELOAD="/tmp/probe/$P" VELMAR_PROBE_QML=/tmp/probe/Probe.qml VELMAR_PROBE_SHOT=/tmp/operator/installed.png \
    timeout 120 velmargnss
'
cp "$root/tmp/operator/installed.png" "$out/installed.png" 2>/dev/null || true
stage "passed"
