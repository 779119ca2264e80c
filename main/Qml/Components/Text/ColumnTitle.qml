import QtQuick
import QtQuick as Q
import "../Least.js" as Least
import "." as Text

// The title of a table column whose neighbours' titles stand edge to edge
// with it. Each keeps half a space clear on either side, so two titles are
// never closer than a space and never read as one word. A title too wide for
// its column breaks between words and, if need be, gets smaller, rather than
// breaking inside a word.
Text.Title {
    id: control

    rightPadding: Least.padding(font)
    leftPadding: rightPadding
    wrapMode: Q.Text.WordWrap
    fontSizeMode: Q.Text.HorizontalFit
    minimumPointSize: Least.smallestSize(modelStyle)
}
