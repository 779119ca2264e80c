import QtQuick
import "../../Columns.js" as Columns
import "../../Text" as Text
import ".." as Position
import "Row" as Row

// One coordinate: label, degrees, minutes, seconds and hemisphere.
Item {
    id: control

    required property var name
    required property var coord
    required property var stack

    // The label's room: its widest word whole, with its margins. The
    // seconds' field gives it up where the row is narrow; where even that
    // leaves too little, the label stands on a line of its own above the
    // fields.
    readonly property real widthName: Columns.widestWordIn(label.font, control.name) + 4
    readonly property real widthFields: degree.width + minute.width + 2 + direction.width
    readonly property bool stacked: widthName + widthFields + second.widthLeast > width
    readonly property real heightCell: mainModel.collection.style.size.height.cell

    // Where the label does not fit beside the fields, it stands above them.
    readonly property real leastWidth: Math.max(widthName, widthFields + second.widthLeast)

    width: parent ? parent.width : 0
    height: stacked ? 2 * heightCell : heightCell

    Text.Name {
        id: label

        anchors.top: parent.top
        anchors.verticalCenter: undefined
        width: control.stacked ? control.width - 4 : control.width - control.widthFields - second.width - 4
        text: control.name
    }

    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: control.heightCell

        Position.Hemisphere {
            id: direction

            model: control.coord.direction
            stack: control.stack
        }

        Row.Second {
            id: second

            anchors.right: direction.left
            anchors.rightMargin: 2
            coord: control.coord
            // Its full width where the label stands above it.
            room: control.stacked ? Infinity : control.width - control.widthName - control.widthFields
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
    }
}
