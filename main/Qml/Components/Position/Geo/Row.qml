import QtQuick
import main as App
import "../../Least.js" as Least
import "../../Text" as Text
import ".." as Position
import "Row" as Row

// One coordinate: label, degrees, minutes, seconds and hemisphere.
Item {
    id: control

    required property var name
    required property var coord
    required property var stack

    // The label's room: its widest run whole, with its margin and as much
    // clear of the fields. The seconds' field gives it up where the row is
    // narrow; where even that leaves too little, the label stands on a line
    // of its own above the fields.
    readonly property real widthName: Least.inColumn(label, App.TextMeasure.widestRun(label.font, control.name))
    // The fields of fixed widths, as they tell them, and the margin between.
    readonly property real widthFields: Least.of(degree) + Least.of(minute) + second.anchors.rightMargin
                                        + Least.of(direction)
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
        width: control.width - 2 * anchors.leftMargin - (control.stacked ? 0 : control.widthFields + second.width)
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
