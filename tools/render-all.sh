#!/usr/bin/env bash
# Renders the standard set of pages into one folder and checks each image for
# texts broken mid-word, cut short, covered, clipped or crowded: every page of
# every family, the Sino base's message profile open, the connect page and
# the common menu before a connection and the terminal-only mode, in English
# and Russian, at the phone and tablet window sizes (and a small phone's and
# a small tablet's), each on a screen of its own size as on the device, on
# a laptop's and a desktop's screen, and in a desktop window made small and
# at its minimum size. Each page is walked through
# every state an operator reaches from it (tools/render/StateWalk.h), not only
# checked as it opens. It fails on every fault the check finds, on every
# complaint of the walk, and when an image could not be made.
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/renders/all
sizes="phone tablet laptop desktop small minimum phone-small tablet-small"
langs="en ru"
jobs=4
only=""
walk=--walk
fixed=""
check=--check
reference=""
remake=""
fonts=()
render=./${VELMAR_BUILD_DIR:-build}/tools/render/velmar-render

usage() {
  cat <<USAGE
usage: tools/dev render-all [options]
  --out DIR        folder for the images, their check lists (NAME.txt) and
                   summary.tsv (default build/renders/all; inside the checkout)
  --sizes LIST     window sizes, of: phone tablet laptop desktop small minimum
                   phone-small tablet-small (default all eight):
                     phone         the Android phone window, 412x915 (on a
                                   screen that size, as every Android window:
                                   its dialogs take the screen's width)
                     tablet        the Android tablet window, 1280x800
                                   (on a screen that size)
                     laptop        the desktop window on a 1280x720 screen
                     desktop       the desktop window on a 1920x1080 screen
                     small         the desktop window at 1000x520 (on a screen
                                   that size, which the window fits itself to)
                     minimum       the desktop window at its minimum, 640x480
                                   (on a screen that size)
                     phone-small   the Android phone window at 360x640
                                   (on a screen that size)
                     tablet-small  the Android tablet window at 1024x600
                                   (on a screen that size)
  --langs LIST     languages, of: en ru (default both)
  --only REGEX     only the images whose name matches (e.g. 'javad-Menu')
  --walk           check every state an operator reaches from each page: each
                   tab of its tab bars; each collapsible section open alone
                   (with the sections and tabs inside it) and then all
                   together; each view that holds more than it shows
                   scrolled from its top to its end, a viewport at a time,
                   also those that show only once a view around them
                   scrolls sideways; every drill-down page, with the views
                   around it scrolled; every dialog, menu or list, opened
                   and closed unanswered; each switch and check box clicked
                   and back, what the click shows walked; each sorting
                   column title clicked each way; and on the connect page
                   each source's panel, walked as a page; all of it
                   found in every scrolled position (the default)
  --no-walk        check each page only as it opens (quicker)
  --fixed          the simulated devices on a fixed clock and seed, so that a
                   page shows the same values at every run (the render tool's
                   --fixed): satellites, positions, times, file lists,
                   terminal output, port names
  --reference DIR  compare each page as it opens, on the fixed clock, with its
                   reference image DIR/NAME.png instead of checking it; a
                   pixel further apart than a shade (tools/render/ImageDiff.h)
                   fails the image, which stays in --out beside NAME.diff.png,
                   the image with the differences marked red
  --remake         with --reference: make the reference images instead, DIR
                   then holding this run's images alone (not with --only)
  --jobs N         renders at a time, each on its own virtual display (default 4)
  --font FILE      draw with the font of this file in place of the bundled one
                   (repeat for its other weights), to compare fonts
  --render FILE    the render tool (default the build folder's)
Images are named SIZE-LANG-FAMILY-PAGE.png (PAGE ReceiverParamsBaseProfile: the
Sino parameters with the base's message profile open; ToolsFirmware: the Velmar
tools once the firmware file is downloaded, the download waited out). Each NAME.txt lists the breaks that
split a word that would have fit whole on its line ("broken", the split
marked |), the texts cut short ("elided", with the text's item and the
document that placed it, and the lines its whole text needs at its width
and the most the item shows), wrapped texts whose lines the check could not lay
out again ("unverified"), texts that an item drawn after them hides in part
("covered", with what covers them and the text's own item), texts whose
letters stand out of their own box and lose part to the edge of a box that
clips them ("clipped", with the clipping item and the text's own item), pairs
of texts on one line whose letters come closer than a space of the smaller
font ("crowded", with the gap and both items), texts and controls an
operator works (buttons, switches, fields, choices, sliders) that stand past
the window's edge where no view scrolls them into sight ("off", with the
edges that cut them and their item), and the states the walk could not
reach or leave as an operator does ("walk"). Each line ends with the
state the fault was first seen in ("at the page as it opens", or the tabs,
sections, drill-downs, dialogs and scrolled views that led to it, e.g. "at
tab 2 'Parameters' / section 'Base' open / ListView of ... scrolled down by
600 of 1400 [NAME@7.png]"): a state that showed a fault not seen before keeps
its image as NAME@STEP.png. A fault seen again in another state (the same
kind, texts and items) counts once.
The command exits with 1, naming each, on every fault of every kind but two
(tools/render/verdict.awk judges them): what the sky plot draws over its
ring labels and satellites wherever they stand (a satellite's number or
icon over, clipping or crowded beside another satellite's or a ring's
label, and a ring over the label of a ring drawn before it; a ring label
cut by anything else is judged as any text), and a text cut short that
tools/render/elisions.tsv lists (its document, its item, and the lines
beyond which the page means it cut). It exits with 1 as well when an
image failed; with 2 on a wrong option.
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
    --walk) walk=--walk; shift ;;
    --no-walk) walk=""; shift ;;
    --fixed) fixed=--fixed; shift ;;
    --reference) reference=$2; shift 2 ;;
    --remake) remake=1; shift ;;
    --jobs) jobs=$2; shift 2 ;;
    --font) fonts+=(--font "$(realpath "$2")"); shift 2 ;;
    --render) render=$(realpath "$2"); shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "render-all: unknown option $1" >&2; usage >&2; exit 2 ;;
  esac
done

# Against reference images only the look counts, of each page as it opens
# on the fixed clock; the checks of its texts are render-all's own.
if [ -n "$reference" ]; then
  fixed=--fixed walk="" check=""
  if [ -n "$remake" ] && [ -n "$only" ]; then
    echo "render-all: --remake makes the whole set, not with --only" >&2
    exit 2
  fi
elif [ -n "$remake" ]; then
  echo "render-all: --remake goes with --reference DIR" >&2
  exit 2
fi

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
    # A phone's or a tablet's window is its screen: its dialogs take the
    # screen's width, so the screen is the window's size (and the render
    # tool refuses any other).
    phone) window=(--android phone); screen=412x915 ;;
    tablet) window=(--android tablet); screen=1280x800 ;;
    phone-small) window=(--android phone --size 360x640); screen=360x640 ;;
    tablet-small) window=(--android tablet --size 1024x600); screen=1024x600 ;;
    # The desktop window fits itself to the screen's free area as it opens,
    # as on a small screen; its minimum is 640x480.
    laptop) window=(); screen=1280x720 ;;
    desktop) window=(); screen=1920x1080 ;;
    small) window=(); screen=1000x520 ;;
    minimum) window=(); screen=640x480 ;;
    *) echo "render-all: no window size $size" >&2; exit 2 ;;
  esac
  for lang in $langs; do
    case "$lang" in en) index=0 ;; ru) index=1 ;; *) echo "render-all: no language $lang" >&2; exit 2 ;; esac
    common="${window[*]} --lang $index"
    echo "$size-$lang-none-Connect $screen $common" >>"$list"
    echo "$size-$lang-none-Menu $screen $common --page Menu" >>"$list"
    echo "$size-$lang-terminalMode-Terminal $screen $common --terminal-mode --connect javad --page Terminal" >>"$list"
    for family in javad sino velmar velmarModem; do
      for page in ${pages[$family]}; do
        echo "$size-$lang-$family-$page $screen $common --connect $family --page $page" >>"$list"
      done
    done
    # A drill-down: the Sino base's message profile open in its table, which
    # the phone shows in the parameters' tab, its third.
    tab=""
    case "$size" in phone|phone-small) tab="--action click:tab2" ;; esac
    echo "$size-$lang-sino-ReceiverParamsBaseProfile $screen $common --connect sino --page ReceiverParams" \
      "--set receiver.sino.parameters.base.expanded=true --call receiver.sino.parameters.base.profile.open=rtcm3_base $tab" >>"$list"
    # The firmware loader once its file is downloaded, when it offers to put
    # the file on the receiver and to reset it, each behind a dialog.
    echo "$size-$lang-velmar-ToolsFirmware $screen $common --connect velmar --page Tools" \
      "--call receiver.velmar.tools.fwLoader.downloadFile" >>"$list"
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
# A walk looks at tens of states, each once the window has settled.
limit=180
[ -z "$walk" ] || limit=600
worker() {
  local slot=$1 n=0 name screen args data status compare
  while read -r name screen args; do
    n=$((n + 1))
    [ $(((n - 1) % jobs)) -eq "$slot" ] || continue
    compare=()
    [ -z "$reference" ] || [ -n "$remake" ] || compare=(--reference "$reference/$name.png")
    # A loaded machine can miss the simulated device's time to connect: tried three times.
    for try in 1 2 3; do
      data=$(mktemp -d)
      # shellcheck disable=SC2086
      if XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
          timeout $limit xvfb-run -a -n $((140 + slot)) -s "-screen 0 ${screen}x24" \
          "$render" $args "${fonts[@]}" $fixed $check $walk "${compare[@]}" --out "$out/$name.png" >"$out/$name.log" 2>&1; then
        status=0
      else
        status=$?
      fi
      rm -rf "$data"
      # 4: rendered, with faults its list names; judged below, not tried again.
      [ "$status" -ne 0 ] && [ "$status" -ne 4 ] || break
      [ "$try" -lt 3 ] || echo "render-all: $name failed (see $out/$name.log)" >&2
    done
  done <"$list"
}
for slot in $(seq 0 $((jobs - 1))); do
  worker "$slot" &
done
wait

if [ -n "$reference" ]; then
  # Every image made, and (but when they are being made) each the same as
  # its reference image.
  faults=$(
    while read -r name _; do
      line=$(grep -m1 "^reference $name.png: " "$out/$name.log" || true)
      if [ ! -f "$out/$name.png" ] || { [ -z "$remake" ] && [ -z "$line" ]; }; then
        printf '%s: failed (see %s)\n' "$name" "$out/$name.log"
      elif [ -n "$line" ] && [ "${line#*: }" != same ]; then
        printf '%s: %s; the image is %s\n' "$name" "${line#*: }" "$out/$name.png"
      fi
    done <"$list"
  )
  rm -f "$list"
  if [ -n "$faults" ]; then
    printf '%s\n' "$faults" | sed 's/^/render-all: /'
    echo "render-all: $(printf '%s\n' "$faults" | wc -l) of $total images failed or unlike their reference" >&2
    exit 1
  fi
  if [ -n "$remake" ]; then
    mkdir -p "$reference"
    rm -f "$reference"/*.png
    cp "$out"/*.png "$reference"/
    echo "render-all: $total reference images made in $reference" >&2
  else
    echo "render-all: $total images as their reference images in $reference" >&2
  fi
  exit 0
fi
rm -f "$list"

# The summary: one row per image, then the sums per window size and language.
{
  printf 'image\ttexts\tbroken\telided\tunverified\tcovered\tclipped\tcrowded\tstates\twalk\toff\n'
  for log in "$out"/*.log; do
    name=$(basename "$log" .log)
    line=$(grep -m1 '^check ' "$log" || true)
    if [ -z "$line" ]; then
      printf '%s\tfailed\t\t\t\t\t\t\t\t\t\n' "$name"
    else
      # check NAME.png: texts T broken B elided E unverified U covered C clipped K crowded R states S walk W off O
      set -- $line
      printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$4" "$6" "$8" "${10}" "${12}" "${14}" "${16}" "${18}" "${20}" "${22:-0}"
    fi
  done
} >"$out/summary.tsv"

awk -F'\t' '
  NR == 1 { next }
  {
    # SIZE-LANG, the name less its family and page (a size may hold a dash).
    group = $1; sub(/-[^-]+-[^-]+$/, "", group)
    if ($2 == "failed") { printf "%-48s failed\n", $1; failed++; next }
    printf "%-48s broken %3d  elided %3d  unverified %3d  covered %3d  clipped %3d  crowded %3d  off %3d  walk %3d  states %3d\n", $1, $3, $4, $5, $6, $7, $8, $11, $10, $9
    b[group] += $3; e[group] += $4; u[group] += $5; c[group] += $6; k[group] += $7; r[group] += $8; o[group] += $11; w[group] += $10; n[group]++
    tb += $3; te += $4; tu += $5; tc += $6; tk += $7; tr += $8; to += $11; tw += $10; images++
  }
  END {
    print ""
    for (g in n) printf "%-19s %3d images  broken %4d  elided %4d  unverified %4d  covered %4d  clipped %4d  crowded %4d  off %4d  walk %4d\n", g, n[g], b[g], e[g], u[g], c[g], k[g], r[g], o[g], w[g] | "sort"
    close("sort")
    printf "%-19s %3d images  broken %4d  elided %4d  unverified %4d  covered %4d  clipped %4d  crowded %4d  off %4d  walk %4d%s\n", "total", images, tb, te, tu, tc, tk, tr, to, tw,
           failed ? sprintf("  (%d failed)", failed) : ""
  }' "$out/summary.tsv"

# The verdict (tools/render/verdict.awk): every fault of every kind, named
# with the state it was first seen in, but what the sky plot stacks over its
# satellites and ring labels and the texts that elisions.tsv lets a page cut
# short; and every image that failed.
elisions=tools/render/elisions.tsv
faults=$(
  for log in "$out"/*.log; do
    name=$(basename "$log" .log)
    if [ ! -f "$out/$name.txt" ] || ! grep -q '^check ' "$log"; then
      printf '%s: failed (see %s)\n' "$name" "$log"
      continue
    fi
    awk -v name="$name" -f tools/render/verdict.awk "$elisions" "$out/$name.txt"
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
echo "render-all: no fault in any state, no failed image" >&2
