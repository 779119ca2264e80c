import QtQuick
import "../../../../../../../Components/Least.js" as Least
import "../../../../../../../Components/Position/Geo/Row" as Row
import "../../../../../../../Components/TextField" as TextField

// Seconds as typed: the model reads and checks them.
Item {
    id: control

    required property var coord
    // The width the row leaves the seconds: the field is 90 px wide where
    // that is there, narrower where the row's label needs the room, but never
    // narrower than its text.
    property real room: Infinity

    width: Math.max(Least.of(control), Math.min(90 + 2 + sign.width, room))
    implicitHeight: parent ? parent.height : 0

    TextField.Accepted {
        id: field

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: sign.left
        anchors.rightMargin: 2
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
