#!/usr/bin/env bash
# The render tool's walk, tried on a window of its own: every faulty text
# that the window shows only in a state an operator reaches (the second tab,
# a section open and a section inside it, a list's last row past a hundred
# rows, a drill-down page, a dialog, a list that shows only once its row
# scrolls sideways) is found, once, with the state named and its image kept;
# the page as it opens has none, and the walk has nothing to complain of.
# usage: walk.sh RENDER_TOOL OUT_DIR
set -euo pipefail
render=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 1280x720x24" \
  "$render" --url "$here/WalkWindow.qml" --walk --out "$out/walk.png" >"$out/walk.log" 2>&1 ||
  { cat "$out/walk.log"; echo "walk: the render tool failed"; exit 1; }

fail() { echo "walk: $*"; echo "--- walk.txt"; cat "$out/walk.txt"; echo "--- walk.log"; cat "$out/walk.log"; exit 1; }

[ -f "$out/walk.txt" ] || fail "no walk.txt"
# Each fault, once, in the state that shows it, with that state's image.
expect() {  # kind, text (a broken word without its mark), pattern of its state
  local lines
  lines=$(awk -F'\t' -v kind="$1" -v word="$2" '$1 == kind { text = $2; gsub(/\|/, "", text); if (text == word) print }' "$out/walk.txt")
  [ "$(printf '%s' "$lines" | grep -c .)" -eq 1 ] || fail "$1 '$2' is not listed once"
  printf '%s\n' "$lines" | grep -qE "at $3" || fail "$1 '$2' is not named in its state: $lines"
  local shot
  shot=$(printf '%s\n' "$lines" | sed -nE 's/.*\[(walk@[0-9]+\.png)\]$/\1/p')
  [ -n "$shot" ] && [ -s "$out/$shot" ] || fail "$1 '$2' keeps no image of its state"
}
expect broken Secondtabword "tab 2 'Second'"
expect elided "Elided beyond its box" "tab 2 'Second'"
expect broken Sectionword "tab 1 'First' / section 'Details' open"
expect broken Innerword "tab 1 'First' / section 'Details' open / section 'Inner' open"
expect broken Lastrowword "tab 1 'First' / ListView of .*WalkWindow.qml scrolled down by [0-9]+ of [0-9]+"
expect broken Drillword "tab 1 'First' / drill-down 'More'"
expect broken Dialogword "tab 1 'First' / dialog 'Popup'"
expect broken Sidewaysword "tab 2 'Second' / Flickable of .*WalkWindow.qml scrolled across by [0-9]+ of [0-9]+ / ListView of .*WalkWindow.qml scrolled down"
! grep -q 'at the page as it opens' "$out/walk.txt" || fail "the page as it opens shows a fault"
! grep -q '^walk' "$out/walk.txt" || fail "the walk complains"
grep -qE '^check walk.png: texts [0-9]+ broken 7 elided 1 unverified 0 .* walk 0$' "$out/walk.log" ||
  fail "the summary does not count seven broken texts and one cut short"
echo "walk: each fault was found once, in its state"
