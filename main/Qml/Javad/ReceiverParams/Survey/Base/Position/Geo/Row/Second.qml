import QtQuick
import "../../../../../../../Components/TextField" as TextField

// Seconds as typed: the model reads and checks them.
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
        width: 90
        value: String(control.coord.second ?? "")

        onSetValue: control.coord.second = text
    }

    Text {
        id: sign

        anchors.right: parent.right
        anchors.top: field.top
        anchors.topMargin: 6
        width: 10
        text: "\""
    }
}
