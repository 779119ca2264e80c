import QtQuick
import "." as CommandLine

// The line of the Sino and Velmar receivers: the field and Send; commands end
// with CR LF.
Item {
    id: control

    required property var modelTerminal
    required property var model

    anchors.fill: parent

    CommandLine.Command {
        id: command
        objectName: "command"

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: send.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 8
        modelTerminal: control.modelTerminal
        model: control.model
        forceCRLF: true
    }

    CommandLine.SendButton {
        id: send
        objectName: "send"

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.top: parent.top
        height: parent.height

        onClicked: command.accepted()
    }
}
