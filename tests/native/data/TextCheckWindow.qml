import QtQuick

// One text of each kind the text check tells apart, sized from the font in
// use so that each wraps or elides as named whatever font the machine has.
Window {
    width: 400
    height: 500
    visible: true

    FontMetrics {
        id: metrics
    }

    FontMetrics {
        id: smallest
        font.pointSize: 10
    }

    FontMetrics {
        id: between
        font.pixelSize: 18
    }

    Column {
        spacing: 8

        // A word that fits its column whole, broken inside all the same: a fault.
        Text {
            width: metrics.advanceWidth("Identification cod") - 1
            text: "Identification code"
            wrapMode: Text.WrapAnywhere
        }

        // One long word in a column narrower than it: broken at the line's
        // end, where nothing else would keep it in its column.
        Text {
            width: metrics.advanceWidth("Identifi")
            text: "Identification"
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        // A word that fits, then an unbroken run wider than the column: the
        // run breaks at each line's end.
        Text {
            width: metrics.advanceWidth("VELMAR0123")
            text: "Serial VELMAR0123456789ABCDEF"
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        // Two words in a column a little narrower than both: wrapped at the space.
        Text {
            width: metrics.advanceWidth("wrapped here") - 2
            text: "wrapped here"
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        // Marked-up words wrapped at their spaces are no fault either.
        Text {
            width: metrics.advanceWidth("bold words") - 2
            text: "<b>bold</b> words"
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
        }

        // A text in one line too short for it: cut with an ellipsis.
        Text {
            width: metrics.advanceWidth("a text much")
            text: "a text much too long for its box"
            elide: Text.ElideRight
        }

        // A text that fits its size to its column, still too long for two
        // lines at its smallest size: cut short there, and broken inside a
        // word that fits its line, as the first.
        Text {
            width: smallest.advanceWidth("Identification cod") - 1
            text: "Identification code of the receiver and of its antenna"
            font.pointSize: 16
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 10
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        // A text fitted to its box at a size between two whole point sizes
        // (its letters are set in whole pixels), wrapped at its space.
        Text {
            width: between.advanceWidth("connections") + 1
            height: 100
            text: "Recent connections"
            font.pointSize: 16
            fontSizeMode: Text.Fit
            minimumPointSize: 8
            wrapMode: Text.WordWrap
        }

        // Broken like the first, but hidden: nothing an operator sees.
        Text {
            visible: false
            width: metrics.advanceWidth("Hiddenwo")
            text: "Hidden word"
            wrapMode: Text.WrapAnywhere
        }

        // Broken like the first, but outside the box that clips it.
        Item {
            width: 10
            height: 40
            clip: true

            Text {
                x: 200
                width: metrics.advanceWidth("Outsidewo")
                text: "Outside word"
                wrapMode: Text.WrapAnywhere
            }
        }
    }
}
