#!/usr/bin/env bash
# The verdict render-all passes on each image's check list
# (tools/render/verdict.awk), tried on a hand-made list (verdict/page.txt):
# on the sky plot, satellites stacked, a satellite over a ring's label and a
# ring over another ring's label are no fault; a ring's label cut by
# anything else, and any other text a satellite or a ring covers, is;
# a text cut short is excused only as elisions.tsv names it, by its
# document and its item, and a drill-down title only where its whole text
# needs more than the two lines its page gives it. Judged against the list
# of the test (verdict/elisions.tsv) and against the render check's own
# (tools/render/elisions.tsv), which must say the same of these texts.
# usage: verdict.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
verdict=$root/tools/render/verdict.awk
page=$here/verdict/page.txt
failures=0

fail() { echo "verdict: $*"; failures=$((failures + 1)); }

# The verdict's lines on page.txt with the list given.
judge() { awk -v name=page -f "$verdict" "$1" "$page"; }

# A text of the kind given is named as a fault, once.
faulty() {  # output, kind, text, why
  local count
  count=$(printf '%s\n' "$1" | grep -cF "page: $2: $3 " || true)
  [ "$count" -eq 1 ] || fail "$4: '$3' is named $count times, not once, as $2"
}

# A text is not named at all.
excused() {  # output, text, why
  ! printf '%s\n' "$1" | grep -qF ": $2 " || fail "$3: '$2' is named a fault"
}

# What both lists must say.
common() {  # output, list
  local out=$1 list=$2
  excused "$out" "G05" "a satellite's label under another satellite's circle ($list)"
  excused "$out" "G07" "a satellite's label under another satellite's label ($list)"
  excused "$out" "R12" "two satellites' labels crowded ($list)"
  excused "$out" "30°" "a satellite's number over a ring label ($list)"
  excused "$out" "60°" "a satellite's icon over a ring label ($list)"
  excused "$out" "0°" "a ring label crowded beside a satellite's number right of it ($list)"
  excused "$out" "G14" "a satellite's number crowded beside a ring label right of it ($list)"
  excused "$out" "20°" "a ring label clipped by a satellite's icon ($list)"
  excused "$out" "15°" "a ring label under a ring drawn after it ($list)"
  faulty "$out" clipped "90°" "a ring label clipped by the plot ($list)"
  faulty "$out" covered "45°" "a ring label under the plot's disc ($list)"
  faulty "$out" covered "75°" "a ring label under an icon of another document ($list)"
  faulty "$out" covered "N" "another text of the rings' document under a satellite's icon ($list)"
  faulty "$out" crowded "10°" "a ring label crowded beside a text of the control panel ($list)"
  faulty "$out" covered "GPS" "a text of the control panel under a satellite's icon ($list)"
  faulty "$out" covered "R03" "a satellite's number under a ring label ($list)"
  faulty "$out" covered "C05" "a satellite's number under a ring ($list)"
  excused "$out" "calibrate_base_and_rover_before_the_long_survey_of_the_north_field.txt" \
    "a script's name cut short in its row of the scripts panel ($list)"
  faulty "$out" elided "Scripts of the receiver" "another text of the scripts panel, cut short ($list)"
  faulty "$out" elided "No scripts in the folder" "a text the scripts panel places but does not declare ($list)"
  excused "$out" "Base station message profile of the receiver" "a drill-down title that needs three lines of two ($list)"
  excused "$out" "Elevation mask and the signals in use" "a drill-down block's title that needs four lines of two ($list)"
  faulty "$out" elided "Rover message profile" "a drill-down title cut short that fits its two lines ($list)"
  faulty "$out" elided "Base message profile" "a drill-down title whose lines were not laid out ($list)"
  faulty "$out" elided "Antenna message profile" "a drill-down title with no count of lines ($list)"
  faulty "$out" elided "Mount point of the caster" "a title of another document ($list)"
  faulty "$out" elided "Identification code of the receiver" "a text of a page the list does not name ($list)"
  # The other kinds, each line as render-all has always named it.
  printf '%s\n' "$out" | grep -qxF "page: broken: Identifica|tion at tab 2 'Parameters'" ||
    fail "the broken word is not named as it was ($list)"
  printf '%s\n' "$out" | grep -qxF "page: unverified: A wrapped text laid out otherwise at the page as it opens" ||
    fail "the unverified text is not named as it was ($list)"
  printf '%s\n' "$out" | grep -qxF "page: walk: the section 'Base' did not open at the page as it opens" ||
    fail "the walk's complaint is not named as it was ($list)"
  printf '%s\n' "$out" |
    grep -qxF "page: covered: Port (under Rectangle of Components/ScrollIndicator.qml, in Cell of Components/Table.qml) at tab 1 'Ports' [page@3.png]" ||
    fail "the covered text is not named as it was ($list)"
  printf '%s\n' "$out" |
    grep -qxF "page: elided: Rover message profile (Title of Components/PageTitle.qml in Components/Page.qml, needs 2 lines, 2 at most) at tab 1 'Parameters' / drill-down 'Rover'" ||
    fail "the title cut short is not named with its item, its lines and its state ($list)"
}

out=$(judge "$here/verdict/elisions.tsv")
common "$out" "the test's list"
# A text its document names by its object name, cut as meant beyond one
# line; beside it texts of another name and of none.
excused "$out" "A note that needs two lines" "a note that needs two lines of one"
faulty "$out" elided "A note that fits one line" "a note cut short that fits its one line"
faulty "$out" elided "A remark that needs two lines" "a text of another object name"
faulty "$out" elided "A text of no name that needs two lines" "a text of no object name"
# Every fault above, and nothing else.
[ "$(printf '%s\n' "$out" | grep -c .)" -eq 22 ] ||
  fail "the verdict names $(printf '%s\n' "$out" | grep -c .) lines, not the 22 faults of page.txt"

out=$(judge "$root/tools/render/elisions.tsv")
common "$out" "the render check's list"

# A list line that is not all it must be is named, and excuses nothing.
out=$(judge "$here/verdict/malformed.tsv")
[ "$(printf '%s\n' "$out" | grep -c '^page: elisions: line [345] of ')" -eq 3 ] ||
  fail "the list's three faulty lines are not named: $out"
faulty "$out" elided "Base station message profile of the receiver" "a title that a faulty list line names"
faulty "$out" elided "calibrate_base_and_rover_before_the_long_survey_of_the_north_field.txt" \
  "a script's name that a faulty list line names"

if [ "$failures" -gt 0 ]; then
  echo "verdict: $failures failed"
  exit 1
fi
echo "verdict: each fault named, each excuse only where meant"
