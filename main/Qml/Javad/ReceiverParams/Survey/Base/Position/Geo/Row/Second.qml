import QtQuick
import "../../../../../../../Components/Columns.js" as Columns
import "../../../../../../../Components/Position/Geo/Row" as Row
import "../../../../../../../Components/TextField" as TextField

// Seconds as typed: the model reads and checks them.
Item {
    id: control

    required property var coord
    // The width the row leaves the seconds: the field is 90 px wide where
    // that is there, narrower where the row's label needs the room, but never
    // narrower than its text.
    required property real room
    // The narrowest it gets: its field as wide as its text.
    readonly property real widthLeast: Columns.fieldLeast(field) + 2 + sign.width

    implicitWidth: field.width + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    TextField.Accepted {
        id: field

        anchors.top: parent.top
        anchors.right: sign.left
        anchors.rightMargin: 2
        width: Math.max(contentWidth + leftPadding + rightPadding, Math.min(90, control.room - 2 - sign.width))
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
