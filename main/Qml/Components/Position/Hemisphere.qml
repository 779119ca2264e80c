import QtQuick
import "../Enum" as Enum

// The hemisphere of a degree, minute and second row: its choice at the row's
// right edge and top, 30 px wide unless the row gives it another width.
Enum.Cell {
    id: control

    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    width: 30
    // Its width is its row's column, not its value's: it keeps it.
    readonly property real leastWidth: width
}
