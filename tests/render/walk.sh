#!/usr/bin/env bash
# The render tool's walk, tried on a window of its own (WalkWindow.qml and
# its ThirdTab.qml): every faulty text that the window shows only in a state
# an operator reaches is found, once, with the state named and its image
# kept; what the walk cannot reach is named as a fault of its own; the tool
# says so by its exit status; and the verdict render-all passes excuses only
# the text that elisions name. The page as it opens has none of it.
# usage: walk.sh RENDER_TOOL OUT_DIR
set -euo pipefail
render=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

status=0
XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 1280x720x24" \
  "$render" --url "$here/WalkWindow.qml" --walk --out "$out/walk.png" >"$out/walk.log" 2>&1 || status=$?

fail() { echo "walk: $*"; echo "--- walk.txt"; cat "$out/walk.txt"; echo "--- walk.log"; cat "$out/walk.log"; exit 1; }

[ -f "$out/walk.txt" ] || fail "no walk.txt (the render tool exited with $status)"
# A check that found faults says so to every caller.
[ "$status" -eq 4 ] || fail "the render tool exited with $status, not 4, on a window with faults"

# Each fault, once, in the state that shows it, with that state's image.
expect() {  # kind, text (a broken word without its mark), pattern of its state
  local lines
  lines=$(awk -F'\t' -v kind="$1" -v word="$2" '$1 == kind { text = $2; gsub(/\|/, "", text); if (text == word) print }' "$out/walk.txt")
  [ "$(printf '%s' "$lines" | grep -c .)" -eq 1 ] || fail "$1 '$2' is not listed once"
  printf '%s\n' "$lines" | grep -qE "at $3 \[" || fail "$1 '$2' is not named in its state: $lines"
  local shot
  shot=$(printf '%s\n' "$lines" | sed -nE 's/.*\[(walk@[0-9]+\.png)\]$/\1/p')
  [ -n "$shot" ] && [ -s "$out/$shot" ] || fail "$1 '$2' keeps no image of its state"
}
first="tab 1 'First'"
third="tab 3 'Third'"
expect broken Secondtabword "tab 2 'Second'"
expect elided "Elided beyond its box" "tab 2 'Second'"
expect elided "Elided as it means to be" "tab 2 'Second'"
expect broken Sectionword "$first / section 'Details' open"
expect broken Innerword "$first / section 'Details' open / section 'Inner' open"
expect broken Bothopenword "$first / all 2 sections open"
expect broken Lastrowword "$first / ListView of WalkWindow.qml scrolled down by [0-9]+ of [0-9]+"
# Two choice rows of one kind: each opens its own page.
expect broken Drillword "$first / drill-down 'More'"
expect broken Otherchoiceword "$first / drill-down 'Other'"
expect broken Firstmodelword "$third / drill-down 'Same'"
expect broken Secondmodelword "$third / drill-down 'Same'"
expect broken Dialogword "$first / dialog 'Popup'"
expect broken Sidewaysword "tab 2 'Second' / Flickable of WalkWindow.qml scrolled across by [0-9]+ of [0-9]+ / ListView of WalkWindow.qml scrolled down by [0-9]+ of [0-9]+"
expect broken Restword "tab 2 'Second' / ListView of WalkWindow.qml scrolled down by [0-9]+ of [0-9]+"
expect broken Sourceword "$first / source 'Net'"
expect broken Netoptionword "$first / source 'Net' / switch 'Net option' on"
expect broken Switchword "$third / switch 'Show field' on"
expect broken Clickfieldword "$third / switch 'Click field' on"
expect broken Behindswitchword "$third / switch 'Click field' on / drill-down 'Behind'"
expect broken Sortedword "$third / sorted by 'Name' the other way"
expect broken Buttonpushword "$third / drill-down 'Open'"
# Its trigger stands below the fold, found as the tab's view scrolls.
expect broken Belowfoldword "$third / drill-down 'Deep'"
expect broken Thirdlevelword "$third / drill-down 'Deep' / drill-down 'Level 2' / drill-down 'Level 3'"
expect broken Edgeword "$third / drill-down 'Edge'"
expect off "Past the edge" "$third / dialog 'Wide'"
# A dialog whose owner is no item is walked; a folder dialog, which the
# platform draws in a window of its own, is opened and cancelled.
expect broken Heldpopupword "$third / dialog 'Held'"
grep -q "^velmar-render: not checked: the dialog QQuickFolderDialog 'Pick a folder' at $third: " "$out/walk.log" ||
  fail "the folder dialog was not opened"
! grep -q 'Fourthlevelword' "$out/walk.txt" || fail "a drill-down past the depth limit was walked"

# What the walk could not do, each named once in each state it met it in.
complaint() {  # pattern of the complaint, pattern of its state
  local lines
  lines=$(awk -F'\t' -v what="$1" -v state="^at $2$" '$1 == "walk" && $2 ~ what && $3 ~ state' "$out/walk.txt")
  [ "$(printf '%s' "$lines" | grep -c .)" -eq 1 ] || fail "the complaint '$1' is not listed once at $2"
}
complaint "^ListView of ThirdTab.qml is too long to walk" "$third"
complaint "^the text 'Cutoffword' \(Text of WalkWindow.qml\) is never seen whole" "tab 2 'Second'"
complaint "^the text 'Twinword' \(Text of WalkWindow.qml\) is never seen whole" "tab 2 'Second'"
complaint "^the text 'Poppedcutword' \(Text of ThirdTab.qml\) is never seen whole" "$third / drill-down 'Cut page'"
complaint "^'Level 4' .* lies deeper than 3 drill-downs" "$third / drill-down 'Deep' / drill-down 'Level 2' / drill-down 'Level 3'"
[ "$(grep -c '^walk' "$out/walk.txt")" -eq 5 ] || fail "the walk complains of more than it should"
# The drill-down past the window's edge is seen whole once the views around
# it scroll; a page the walk leaves with a text never seen whole says so.
! grep "never seen whole" "$out/walk.txt" | grep -qvE "Cutoffword|Twinword|Poppedcutword" || fail "a text is never seen whole"
! grep -q 'at the page as it opens' "$out/walk.txt" || fail "the page as it opens shows a fault"
grep -qE '^check walk.png: texts [0-9]+ broken 24 elided 2 unverified 0 covered 0 clipped 0 crowded 0 states [0-9]+ walk 5 off 1$' "$out/walk.log" ||
  fail "the summary does not count twenty-four broken texts, two cut short, five complaints and one off the window"

# The verdict: of the two texts cut short, the one its elisions line names
# is excused, the other is not.
verdict=$(awk -v name=walk -f "$here/../../tools/render/verdict.awk" "$here/walk-elisions.tsv" "$out/walk.txt")
printf '%s\n' "$verdict" | grep -q '^walk: elided: Elided beyond its box ' || fail "the unlisted elision is excused: $verdict"
! printf '%s\n' "$verdict" | grep -q 'Elided as it means to be' || fail "the listed elision is not excused: $verdict"
# An option the tool does not know is refused before anything is drawn.
status=0
"$render" --out "$out/unknown.png" --no-such-option >"$out/unknown.log" 2>&1 || status=$?
[ "$status" -eq 2 ] && [ ! -e "$out/unknown.png" ] || fail "an unknown option was not refused (exit $status)"
echo "walk: each fault was found once, in its state"
