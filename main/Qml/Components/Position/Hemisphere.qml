import QtQuick
import "../Enum" as Enum

// The hemisphere of a degree, minute and second row: its choice at the row's
// right edge and top, 30 px wide unless the row gives its column another
// width.
Enum.Cell {
    id: control

    // Its width is its row's column, not its value's: it keeps it.
    property real leastWidth: 30

    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    width: leastWidth
}
