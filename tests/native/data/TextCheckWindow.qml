import QtQuick

// One text of each kind the text check tells apart, sized from the font in
// use so that each wraps or elides as named whatever font the machine has.
Window {
    width: 400
    height: 300
    visible: true

    FontMetrics {
        id: metrics
    }

    Column {
        spacing: 8

        // One long word in a column narrower than it: broken inside the word.
        Text {
            width: metrics.advanceWidth("Identifi")
            text: "Identification"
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

        // Broken like the first, but hidden: nothing an operator sees.
        Text {
            visible: false
            width: metrics.advanceWidth("Hid")
            text: "Hiddenword"
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        // Broken like the first, but outside the box that clips it.
        Item {
            width: 10
            height: 40
            clip: true

            Text {
                x: 200
                width: metrics.advanceWidth("Outs")
                text: "Outsideword"
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }
    }
}
