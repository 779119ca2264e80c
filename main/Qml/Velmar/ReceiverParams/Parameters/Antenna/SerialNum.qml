import QtQuick
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The antenna serial number: any text; the model checks what the receiver can take.
Item {
    id: control

    required property var modelAntenna

    implicitWidth: parent ? parent.width : 0
    implicitHeight: childrenRect.height

    Text.Name {
        id: label

        anchors.right: field.left
        anchors.rightMargin: anchors.leftMargin
        anchors.verticalCenter: field.verticalCenter
        text: qsTr("Serial Number")
    }

    TextField.Accepted2 {
        id: field

        anchors.right: parent.right
        anchors.rightMargin: label.anchors.leftMargin
        width: control.width * 0.3
        value: control.modelAntenna.serialNum

        onSetValue: control.modelAntenna.serialNum = text
    }
}
