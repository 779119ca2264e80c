import QtQuick

// Content that grows taller as it narrows, as wrapped texts do: `narrowHeight`
// high when narrower than `wideFrom`, `wideHeight` high from there; a
// right-aligned value ends at its right edge.
Item {
    id: control

    objectName: "narrowing"

    required property real wideFrom
    required property real wideHeight
    required property real narrowHeight

    height: width < wideFrom ? narrowHeight : wideHeight

    Text {
        objectName: "value"
        width: control.width
        horizontalAlignment: Text.AlignRight
        text: "RTK float"
    }
}
