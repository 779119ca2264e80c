import QtQuick
import "../../../../../../../Components/Least.js" as Least
import "../../../../../../../Components/Position/Geo/Row" as Row
import "../../../../../../../Components/TextField" as TextField

// Seconds as typed: the model reads and checks them.
Item {
    id: control

    required property var coord
    // The width the row leaves the seconds.
    property real room: Infinity

    // Set, not implicit: the field follows the row's width, and the measure
    // takes an implicit width for what the item needs whatever its row.
    width: field.width + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    TextField.Accepted {
        id: field

        anchors.top: parent.top
        anchors.right: sign.left
        anchors.rightMargin: 2
        // 90 px where the row leaves that, narrower where the row's label
        // needs the room, never narrower than its text.
        width: Least.yielding(90, control.room - anchors.rightMargin - sign.width, Least.of(field))
        value: String(control.coord.second ?? "")

        onSetValue: control.coord.second = text
    }

    Row.Sign {
        id: sign

        anchors.top: field.top
        anchors.topMargin: 6
        text: "\""
    }
}
