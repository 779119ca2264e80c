import QtQuick
import QtQuick.Controls

// Texts and buttons set past the window's edge, each named by its text, in
// the ways a page can put them there: the off check tells which of them an
// operator can neither see whole nor bring into sight.
Window {
    width: 320
    height: 480
    visible: true

    // A row of its own, scrolled by code only, as a page's list that shows
    // what is chosen elsewhere.
    component Row: Text {
        required property int index
        required property string name

        width: 150
        height: 40
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 16
        text: name + " row " + index
    }

    // Lists at the window's top scrolled down by a row and a half: their
    // first row lies wholly above them and the window, their second half.
    ListView {
        id: clippedList

        width: 150
        height: 80
        clip: true
        interactive: false
        model: 5
        delegate: Row {
            name: "Clipped"
        }
        Component.onCompleted: contentY = 60
    }

    // Not clipped: what it shows of its half-scrolled row stands past the
    // window's edge; the row wholly out of it the list does not draw.
    ListView {
        id: unclippedList

        x: 170
        width: 150
        height: 80
        interactive: false
        model: 5
        delegate: Row {
            name: "Unclipped"
        }
        Component.onCompleted: contentY = 60
    }

    // Half past the right edge with nothing to scroll them back.
    Button {
        x: 230
        y: 100
        width: 160
        text: "Half past the edge"
    }

    Text {
        x: 240
        y: 160
        font.pixelSize: 16
        text: "Text half past the edge"
    }

    Text {
        x: 340
        y: 190
        font.pixelSize: 16
        text: "Wholly past the edge"
    }

    Text {
        x: 240
        y: 190
        visible: false
        font.pixelSize: 16
        text: "Hidden past the edge"
    }

    // A box that clips away all of the text it holds.
    Item {
        y: 220
        width: 200
        height: 20
        clip: true

        Text {
            x: 210
            font.pixelSize: 16
            text: "Clipped away past the edge"
        }
    }

    // A view that scrolls sideways as far as they lie.
    Flickable {
        y: 250
        width: 320
        height: 90
        contentWidth: 500
        contentHeight: 90

        Button {
            x: 230
            width: 160
            text: "A view scrolls to"
        }

        Text {
            x: 240
            y: 60
            font.pixelSize: 16
            text: "Text a view scrolls to"
        }
    }

    // A view whose content ends at the window's edge: what its children set
    // past that end it never scrolls to.
    Flickable {
        y: 360
        width: 320
        height: 40
        contentWidth: 320
        contentHeight: 40

        Text {
            x: 240
            font.pixelSize: 16
            text: "Beyond what its view scrolls to"
        }
    }

    // Past the bottom edge, in a view that holds more below but scrolls
    // only across.
    Flickable {
        y: 410
        width: 320
        height: 90
        contentWidth: 500
        contentHeight: 200
        flickableDirection: Flickable.HorizontalFlick

        Text {
            y: 60
            font.pixelSize: 16
            text: "Below a view that scrolls across"
        }
    }
}
