import QtQuick
import "../../Columns.js" as Columns
import "../../Enum" as Enum
import "../../Text" as Text
import "Row" as Row

// One coordinate: label, degrees, minutes, seconds and hemisphere.
Item {
    id: control

    required property var name
    required property var coord
    required property var stack

    // The label's room: its widest word whole, with its margins. The
    // seconds' field gives it up where the row is narrow.
    readonly property real widthName: Columns.widestWordIn(label.font, control.name) + 4

    width: parent ? parent.width : 0
    height: mainModel.collection.style.size.height.cell

    Enum.Cell {
        id: direction

        anchors.right: parent.right
        anchors.top: parent.top
        width: 30
        model: control.coord.direction
        stack: control.stack
    }

    Row.Second {
        id: second

        anchors.right: direction.left
        anchors.rightMargin: 2
        coord: control.coord
        room: control.width - control.widthName - direction.width - 2 - minute.width - degree.width
    }

    Row.Minute {
        id: minute

        anchors.right: second.left
        coord: control.coord
    }

    Row.Degree {
        id: degree

        anchors.right: minute.left
        coord: control.coord
    }

    Text.Name {
        id: label

        anchors.top: parent.top
        anchors.verticalCenter: undefined
        anchors.right: degree.left
        anchors.rightMargin: 2
        text: control.name
    }
}
