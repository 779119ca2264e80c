#!/usr/bin/env bash
# Renders the standard set of pages into one folder and checks each image for
# texts broken mid-word, texts cut short, texts that something drawn over
# them hides, texts whose letters the edge of a clipping box cuts and texts
# set so close beside another that the two read as one: every page of every
# family, the Sino base's message profile open, the
# connect page before a connection and the terminal-only mode, in English and
# Russian, at the phone and tablet window sizes and on a laptop's and a
# desktop's screen. It fails when a text is broken, when a text outside the
# sky plot is covered, clipped or crowded, or when an image could not be made.
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/renders/all
sizes="phone tablet laptop desktop"
langs="en ru"
jobs=4
only=""
fonts=()
render=./${VELMAR_BUILD_DIR:-build}/tools/render/velmar-render

usage() {
  cat <<USAGE
usage: tools/dev render-all [options]
  --out DIR        folder for the images, their check lists (NAME.txt) and
                   summary.tsv (default build/renders/all; inside the checkout)
  --sizes LIST     window sizes, of: phone tablet laptop desktop (default all
                   four); phone and tablet are the Android windows, laptop and
                   desktop the desktop window on a 1280x720 and a 1920x1080 screen
  --langs LIST     languages, of: en ru (default both)
  --only REGEX     only the images whose name matches (e.g. 'javad-Menu')
  --jobs N         renders at a time, each on its own virtual display (default 4)
  --font FILE      draw with the font of this file in place of the bundled one
                   (repeat for its other weights), to compare fonts
  --render FILE    the render tool (default the build folder's)
Images are named SIZE-LANG-FAMILY-PAGE.png (PAGE ReceiverParamsBaseProfile: the
Sino parameters with the base's message profile open). Each NAME.txt lists the breaks that
split a word ("broken", the split marked |), the texts cut short ("elided"),
wrapped texts whose lines the check could not lay out again ("unverified")
texts that an item drawn after them hides in part, a scroll indicator,
say ("covered", with what covers them and the text's own item), texts
whose letters stand out of their own box and lose part to the edge of a box
that clips them, a line set too low in a short panel, say ("clipped", with
the clipping item and the text's own item), and pairs of texts on one line
whose letters come closer than a space of the smaller font ("crowded", with
the gap and both items).
The command exits with 1, naming each, when a text is broken, when a text is
covered by something other than the sky plot's own labels and circles (its
stacked labels may overlap), when a text outside the sky plot is clipped,
when two texts not both of the sky plot are crowded, or when an image failed;
with 2 on a wrong option.
USAGE
  cat <<LOGS
It exits with 1 as well when a render's log (NAME.log) holds a binding loop, a
window that did not settle (taken while it still changed), or any warning or
error the program wrote, the pages' QML warnings and errors and their console
warnings among them. Two kinds are left aside, and only where
they name no page document: the Bluetooth stack's complaint that the machine
runs no BlueZ, and the simulated device's "no answer for" time-outs, which a
loaded machine can meet.
LOGS
}

while [ $# -gt 0 ]; do
  case "$1" in
    --out) out=$2; shift 2 ;;
    --sizes) sizes=$2; shift 2 ;;
    --langs) langs=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --font) fonts+=(--font "$(realpath "$2")"); shift 2 ;;
    --render) render=$(realpath "$2"); shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "render-all: unknown option $1" >&2; usage >&2; exit 2 ;;
  esac
done

mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.txt "$out"/*.log "$out"/summary.tsv

# The pages each family's toolbar offers.
declare -A pages=(
  [javad]="Connect Menu ReceiverParams Terminal Satellites Files Tools"
  [velmar]="Connect Menu ReceiverParams Terminal Satellites Files Tools"
  [sino]="Connect Menu ReceiverParams Terminal Satellites"
  [velmarModem]="Connect Menu ReceiverParams Terminal Tools"
)

# One line per image: name, the virtual screen, then the render tool's arguments.
list=$(mktemp)
for size in $sizes; do
  case "$size" in
    phone|tablet) window=(--android "$size"); screen=1920x1080 ;;
    # The desktop window fits itself to the screen.
    laptop) window=(); screen=1280x720 ;;
    desktop) window=(); screen=1920x1080 ;;
    *) echo "render-all: no window size $size" >&2; exit 2 ;;
  esac
  for lang in $langs; do
    case "$lang" in en) index=0 ;; ru) index=1 ;; *) echo "render-all: no language $lang" >&2; exit 2 ;; esac
    common="${window[*]} --lang $index"
    echo "$size-$lang-none-Connect $screen $common" >>"$list"
    echo "$size-$lang-terminalMode-Terminal $screen $common --terminal-mode --connect javad --page Terminal" >>"$list"
    for family in javad sino velmar velmarModem; do
      for page in ${pages[$family]}; do
        echo "$size-$lang-$family-$page $screen $common --connect $family --page $page" >>"$list"
      done
    done
    # A drill-down: the Sino base's message profile open in its table, which
    # the phone shows in the parameters' tab, its third.
    tab=""
    [ "$size" != phone ] || tab="--action click:tab2"
    echo "$size-$lang-sino-ReceiverParamsBaseProfile $screen $common --connect sino --page ReceiverParams" \
      "--set receiver.sino.parameters.base.expanded=true --call receiver.sino.parameters.base.profile.open=rtcm3_base $tab" >>"$list"
  done
done
if [ -n "$only" ]; then
  grep -E "^[^ ]*($only)" "$list" >"$list.only" || true
  mv "$list.only" "$list"
fi
total=$(wc -l <"$list")
if [ "$total" -eq 0 ]; then
  echo "render-all: no image matches" >&2
  rm -f "$list"
  exit 2
fi
echo "render-all: $total images into $out, $jobs at a time" >&2

# Each worker takes every jobs-th image on a virtual display of its own, with
# a fresh settings folder per image (the language is kept in the settings).
# The display is the first free one: another checkout may be rendering too.
worker() {
  local slot=$1 n=0 name screen args data
  while read -r name screen args; do
    n=$((n + 1))
    [ $(((n - 1) % jobs)) -eq "$slot" ] || continue
    # A loaded machine can miss the simulated device's time to connect: tried three times.
    for try in 1 2 3; do
      data=$(mktemp -d)
      # shellcheck disable=SC2086
      if XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
          timeout 180 xvfb-run -a -n $((140 + slot)) -s "-screen 0 ${screen}x24" \
          "$render" $args "${fonts[@]}" --check --out "$out/$name.png" >"$out/$name.log" 2>&1; then
        rm -rf "$data"
        break
      fi
      rm -rf "$data"
      [ "$try" -lt 3 ] || echo "render-all: $name failed (see $out/$name.log)" >&2
    done
  done <"$list"
}
for slot in $(seq 0 $((jobs - 1))); do
  worker "$slot" &
done
wait
rm -f "$list"

# The summary: one row per image, then the sums per window size and language.
{
  printf 'image\ttexts\tbroken\telided\tunverified\tcovered\tclipped\tcrowded\n'
  for log in "$out"/*.log; do
    name=$(basename "$log" .log)
    line=$(grep -m1 '^check ' "$log" || true)
    if [ -z "$line" ]; then
      printf '%s\tfailed\t\t\t\t\t\t\n' "$name"
    else
      # check NAME.png: texts T broken B elided E unverified U covered C clipped K crowded R
      set -- $line
      printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$4" "$6" "$8" "${10}" "${12}" "${14}" "${16}"
    fi
  done
} >"$out/summary.tsv"

awk -F'\t' '
  NR == 1 { next }
  {
    split($1, part, "-"); group = part[1] "-" part[2]
    if ($2 == "failed") { printf "%-44s failed\n", $1; failed++; next }
    printf "%-44s broken %3d  elided %3d  unverified %3d  covered %3d  clipped %3d  crowded %3d\n", $1, $3, $4, $5, $6, $7, $8
    b[group] += $3; e[group] += $4; u[group] += $5; c[group] += $6; k[group] += $7; r[group] += $8; n[group]++
    tb += $3; te += $4; tu += $5; tc += $6; tk += $7; tr += $8; images++
  }
  END {
    print ""
    for (g in n) printf "%-16s %3d images  broken %4d  elided %4d  unverified %4d  covered %4d  clipped %4d  crowded %4d\n", g, n[g], b[g], e[g], u[g], c[g], k[g], r[g] | "sort"
    close("sort")
    printf "%-16s %3d images  broken %4d  elided %4d  unverified %4d  covered %4d  clipped %4d  crowded %4d%s\n", "total", images, tb, te, tu, tc, tk, tr,
           failed ? sprintf("  (%d failed)", failed) : ""
  }' "$out/summary.tsv"

# The verdict: every broken text, every covered text but the sky plot's own
# (its labels stack where satellites stand close, over its circles), every
# clipped text outside it, every crowded pair but the sky plot's own, and
# every image that failed, named; then the exit status.
faults=$(
  for log in "$out"/*.log; do
    name=$(basename "$log" .log)
    if [ ! -f "$out/$name.txt" ] || ! grep -q '^check ' "$log"; then
      printf '%s: failed (see %s)\n' "$name" "$log"
      continue
    fi
    awk -F'\t' -v name="$name" '
      function sky(what) { return what ~ / of Satellites\/Map\/SkyPlot(\/|\.qml)/ }
      $1 == "broken" { printf "%s: broken: %s\n", name, $2 }
      $1 == "covered" && !(sky($3) && sky($4)) { printf "%s: covered: %s (%s, %s)\n", name, $2, $3, $4 }
      $1 == "clipped" && !sky($4) { printf "%s: clipped: %s (%s, %s)\n", name, $2, $3, $4 }
      $1 == "crowded" && !(sky($4) && sky($5)) { printf "%s: crowded: %s %s (%s, %s)\n", name, $2, $3, $4, $5 }
    ' "$out/$name.txt"
  done
)

# The logs: the first line of each binding loop, of each window that did not
# settle (its image caught mid-change) and of each warning or error, but the
# machine's lack of BlueZ and the device's time-outs.
logFaults=$(
  for log in "$out"/*.log; do
    awk -v name="$(basename "$log" .log)" '
      /^\[ *[0-9.]+, (warning|critical|fatal)\] / || /Binding loop/ || /the window did not settle/ {
        page = /qrc:\/main\// || /\/main\/Qml\//
        if (!page && (/Bluez|BlueZ/ || / no answer for /)) next
        sub(/^\[[^]]*\] /, "")
        printf "%s: log: %s\n", name, $0
      }
    ' "$log"
  done
)
faults=$(printf '%s\n%s\n' "$faults" "$logFaults" | sed '/^$/d')
if [ -n "$faults" ]; then
  echo
  printf '%s\n' "$faults" | sed 's/^/render-all: /'
  echo "render-all: $(printf '%s\n' "$faults" | wc -l) faults in $(printf '%s\n' "$faults" | cut -d: -f1 | sort -u | wc -l) of $total images" >&2
  exit 1
fi
echo "render-all: no broken text, no covered, clipped or crowded text outside the sky plot, no failed image" >&2
