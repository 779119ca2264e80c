# The verdict on one image's check list (NAME.txt, written by the render
# tool): one line per fault, "NAME: KIND: ..." with the state it was first
# seen in, but for two kinds of overlap and cut that a page means.
#
#   awk -v name=NAME -f tools/render/verdict.awk tools/render/elisions.tsv NAME.txt
#
# The sky plot draws its satellites over its rings and their degree labels,
# each ring with its labels over the rings before it, wherever they stand:
# a satellite's number or icon covered by, clipped by or crowded beside
# another satellite's, a ring's label covered, clipped or crowded by a
# satellite's number or icon, and a ring's label covered by a ring drawn
# after it (the mask ring crossing a fixed ring's labels) are no fault. Any
# other text a satellite or a ring covers, and a ring's label cut by
# anything else (the plot's edge among them), is judged as every text.
#
# A text cut short is no fault where elisions.tsv lists it: the document
# the text's item is declared in, the item as the check describes it
# (TYPE of DOCUMENT, then its "object name" where it has one; or short, its
# type and object name alone), and the number of lines beyond which the
# page means it cut (0: any cut is meant). A title that its page gives two
# lines is cut as meant only where its whole text needs a third.
BEGIN { FS = "\t" }

# elisions.tsv: DOCUMENT, TEXT ITEM, LINES, WHY. A line that says less, no
# whole number of lines, or an item of another document, is named as a
# fault of its own: read as no line, it would leave its text unexcused
# without a word, or read loosely excuse too much. (Told by its name, not by
# FNR == NR: a list of no line would take the check list for itself.)
FILENAME == ARGV[1] {
  if ($0 ~ /^#/ || $0 ~ /^[ \t]*$/) next
  # The item as the check describes it: "TYPE of DOCUMENT", then its
  # object name.
  item = $2
  if (item !~ / of /) {
    rest = ""
    if (match(item, / /)) {
      rest = substr(item, RSTART)
      item = substr(item, 1, RSTART - 1)
    }
    item = item " of " $1 rest
  }
  declared = item
  sub(/^[^ ]+ of /, "", declared)
  sub(/ ".*$/, "", declared)
  if (NF < 4 || $1 == "" || $2 == "" || declared != $1 || $3 !~ /^[0-9]+$/ || $4 == "") {
    printf "%s: elisions: line %d of %s is not DOCUMENT, TEXT ITEM OF IT, LINES, WHY: %s\n", name, FNR, FILENAME, $0
    next
  }
  meant++
  meantItem[meant] = item
  meantLines[meant] = $3 + 0
  next
}

function at() { return $NF ~ /^at / ? " " $NF : "" }

# An item of a satellite on the sky plot: its icon or its number, both made
# by Satellites.qml ("in Text of Satellites/Map/SkyPlot/Satellites.qml").
function satellite(what) {
  return what ~ /^(under|by|in|and) [^ ]+ of Satellites\/Map\/SkyPlot\/Satellites\.qml( "[^"]*")?$/
}

# A ring's degree label on the sky plot, made by PredefinedCircle.qml
# ("in Text of Satellites/Map/SkyPlot/PredefinedCircle.qml "verticalLabel"").
function ringLabel(what) {
  return what ~ /^(in|and) Text of Satellites\/Map\/SkyPlot\/PredefinedCircle\.qml "(horizontal|vertical)Label"$/
}

# A ring's stroke on the sky plot ("under Circle of .../PredefinedCircle.qml").
function ring(what) {
  return what ~ /^under Circle of Satellites\/Map\/SkyPlot\/PredefinedCircle\.qml$/
}

# What the plot draws over a ring's label, or a satellite over another:
# the item over it or cutting it (under X, by X) and the text's own item.
function stacked(over, text) {
  return satellite(over) && (satellite(text) || ringLabel(text)) || ring(over) && ringLabel(text)
}

# Two texts of the plot set close on one line: satellites' numbers, or a
# ring's label and a satellite's number, either to the left.
function besideOnPlot(left, right) {
  return satellite(left) && (satellite(right) || ringLabel(right)) || ringLabel(left) && satellite(right)
}

# The elided line's count of lines: "needs N lines, M at most" (or ", no
# line limit"); -1 where the check could not lay the text out again or wrote
# no count.
function linesNeeded(    i, field) {
  for (i = 4; i < NF; i++)
    if ($i ~ /^needs [0-9]+ lines?,/) {
      field = $i
      sub(/^needs /, "", field)
      sub(/ .*$/, "", field)
      return field + 0
    }
  return -1
}

function linesColumn(    i) {
  for (i = 4; i < NF; i++)
    if ($i ~ /^needs /) return ", " $i
  return ""
}

# A text cut short as the page means: its item listed (wherever the
# document that declares it is placed), and its whole text longer than the
# lines listed.
function intended(    item, needed, i) {
  item = substr($3, 4)
  # Less the document that placed it: "... in Terminal/Scripts/Block.qml".
  if (match(item, / in [^ "]+$/)) item = substr(item, 1, RSTART - 1)
  needed = linesNeeded()
  for (i = 1; i <= meant; i++)
    if (item == meantItem[i] && (meantLines[i] == 0 || needed > meantLines[i])) return 1
  return 0
}

$1 == "broken" { printf "%s: broken: %s%s\n", name, $2, at() }
$1 == "elided" && !intended() { printf "%s: elided: %s (%s%s)%s\n", name, $2, substr($3, 4), linesColumn(), at() }
$1 == "unverified" { printf "%s: unverified: %s%s\n", name, $2, at() }
$1 == "covered" && !stacked($3, $4) { printf "%s: covered: %s (%s, %s)%s\n", name, $2, $3, $4, at() }
$1 == "clipped" && !(satellite($3) && (satellite($4) || ringLabel($4))) { printf "%s: clipped: %s (%s, %s)%s\n", name, $2, $3, $4, at() }
$1 == "crowded" && !besideOnPlot($4, $5) { printf "%s: crowded: %s %s (%s, %s)%s\n", name, $2, $3, $4, $5, at() }
$1 == "off" { printf "%s: off: %s%s (%s)%s\n", name, $2 == "" ? "" : $2 ", ", $3, substr($4, 4), at() }
$1 == "walk" { printf "%s: walk: %s%s\n", name, $2, at() }
