import QtQuick
import "../../../../../../Components/Least.js" as Least
import "../../../../../../Components/Position" as Position
import "../../../../../../Components/Text" as Text
import "Row" as Row

// One latitude or longitude: its label, then degrees, minutes, seconds and
// the hemisphere, laid out from the right edge.
Item {
    id: control

    required property var name
    required property var coord
    required property var stack
    required property var degreeValidator
    // The room the label takes whole, within its margins.
    readonly property real nameRoom: Least.room(label)
    // The room the fields leave the label: rows one above another give the
    // widest of their labels' rooms, so that their fields stand in columns.
    property real widthName: nameRoom

    width: parent ? parent.width : 0
    height: mainModel.collection.style.size.height.cell

    Position.Hemisphere {
        id: direction

        model: control.coord.direction
        stack: control.stack
    }

    Row.Second {
        id: second

        anchors.right: direction.left
        anchors.rightMargin: 2
        anchors.top: parent.top
        coord: control.coord
        room: control.width - control.widthName - direction.width - anchors.rightMargin - minute.width - degree.width
    }

    Row.Minute {
        id: minute

        anchors.right: second.left
        anchors.top: parent.top
        coord: control.coord
    }

    Row.Degree {
        id: degree

        anchors.right: minute.left
        anchors.top: parent.top
        coord: control.coord
        degreeValidator: control.degreeValidator
    }

    Text.Name {
        id: label

        anchors.right: degree.left
        anchors.rightMargin: 2
        anchors.top: parent.top
        anchors.verticalCenter: undefined
        height: control.height
        text: control.name
    }
}
