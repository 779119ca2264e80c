import QtQuick

// Texts cut short with an ellipsis, each named by its text, sized from the
// font in use: the check tells how many lines each one's whole text needs
// at its width, which tells a cut a page means (a title beyond its two
// lines) from one it does not (a title that would fit them).
Window {
    width: 400
    height: 400
    visible: true

    FontMetrics {
        id: metrics
    }

    FontMetrics {
        id: smallest
        font.pointSize: 10
    }

    Column {
        spacing: 8

        // Three words, each as wide as the line, two lines at most: the
        // whole text needs three.
        Text {
            width: metrics.advanceWidth("Identification") + 2
            text: "Identification Registration Verification"
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        // Two such words in a box one line high and no limit of lines: cut
        // by the box's height, the whole text needs two.
        Text {
            width: metrics.advanceWidth("Identification") + 2
            height: metrics.height
            text: "Registration Verification"
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
        }

        // One line that does not wrap, too long for its box.
        Text {
            width: metrics.advanceWidth("a line much")
            text: "a line much too long for its box"
            elide: Text.ElideRight
        }

        // A text that fits its size to its column, cut short at its smallest
        // size: its lines are counted at that size, where two words share
        // each of three lines (at its largest size each word takes one).
        Text {
            width: smallest.advanceWidth("Antenna Receiver") + 2
            text: "Antenna Receiver Antenna Receiver Antenna Receiver"
            font.pointSize: 16
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 10
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        // Two words on their two lines: shown whole, not cut.
        Text {
            width: metrics.advanceWidth("Identification") + 2
            text: "Registration Identification"
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
