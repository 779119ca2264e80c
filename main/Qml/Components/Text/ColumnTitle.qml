import QtQuick
import QtQuick as Q
import "." as Text

// The title of a table column whose neighbours' titles stand edge to edge
// with it. Each keeps half a space clear on either side, so two titles are
// never closer than a space and never read as one word. A title too wide for
// its column breaks between words and, if need be, gets smaller, rather than
// breaking inside a word.
Text.Title {
    id: control

    // Read through height, which follows the font: the call alone would not.
    leftPadding: metrics.height > 0 ? metrics.advanceWidth(" ") / 2 : 0
    rightPadding: leftPadding
    wrapMode: Q.Text.WordWrap
    fontSizeMode: Q.Text.HorizontalFit
    minimumPointSize: modelSize.text.label - 2

    FontMetrics {
        id: metrics

        font: control.font
    }
}
