import QtQuick
import "../../../../../../../Components/Position/Geo/Row" as Row
import "../../../../../../../Components/TextField" as TextField

// Whole minutes; the model checks that they stay below 60.
Item {
    id: control

    required property var coord

    implicitWidth: field.width + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    TextField.Accepted {
        id: field

        anchors.top: parent.top
        anchors.right: sign.left
        anchors.rightMargin: 2
        width: 30
        value: String(control.coord.minute ?? "")
        validator: IntValidator {}

        onSetValue: control.coord.minute = text
    }

    Row.Sign {
        id: sign

        anchors.top: field.top
        anchors.topMargin: 6
        text: "'"
    }
}
