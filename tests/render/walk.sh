#!/usr/bin/env bash
# The render tool's walk, tried on a window of its own: every broken text
# that the window shows only in a state an operator reaches (the second tab,
# a section open, a list scrolled to its end) is found, once, with the state
# named and its image kept; the page as it opens has none.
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
# Each broken word, once, in the state that shows it, with that state's image.
expect() {  # broken word, pattern of its state
  local lines
  lines=$(awk -F'\t' -v word="$1" '$1 == "broken" { text = $2; gsub(/\|/, "", text); if (text == word) print }' "$out/walk.txt")
  [ "$(printf '%s' "$lines" | grep -c .)" -eq 1 ] || fail "'$1' is not listed once"
  printf '%s\n' "$lines" | grep -qE "$2" || fail "'$1' is not named in its state: $lines"
  local shot
  shot=$(printf '%s\n' "$lines" | sed -nE 's/.*\[(walk@[0-9]+\.png)\]$/\1/p')
  [ -n "$shot" ] && [ -s "$out/$shot" ] || fail "'$1' keeps no image of its state"
}
expect Secondtabword "at tab 2 'Second'"
expect Sectionword "at tab 1 'First' / section 'Details' open"
expect Lastrowword "at tab 1 'First' / ListView of .*WalkWindow.qml scrolled down by [0-9]+ of [0-9]+"
! grep -q 'at the page as it opens' "$out/walk.txt" || fail "the page as it opens shows a fault"
grep -qE '^check walk.png: texts [0-9]+ broken 3 .* states [0-9]+$' "$out/walk.log" || fail "the summary does not count three broken texts"
echo "walk: the three broken texts were found in their states"
