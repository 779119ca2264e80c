import QtQuick
import QtQuick as Q
import "../../../Components/Columns.js" as Columns
import "../../../Components/Text" as Text

// The title of a column beside the name's: one too wide for its column breaks
// between words and, if need be, gets smaller, rather than inside a word. It
// keeps 2 px from the next column's title, as the rows keep their cells.
Text.Title {
    // How far the title keeps from its column's edges.
    required property real pad

    wrapMode: Q.Text.WordWrap
    fontSizeMode: Q.Text.HorizontalFit
    minimumPointSize: Columns.smallest(modelStyle)
    leftPadding: pad
    rightPadding: pad
    anchors.rightMargin: 2
    color: "white"
}
