import QtQuick
import "../../Components" as Components
import "." as CommandLine

// The modem's line: the field, "+++" (command mode) and Send.
Item {
    id: control

    required property var modelTerminal
    required property var modelVelmarModemTerminal

    anchors.fill: parent

    CommandLine.Command {
        id: command
        objectName: "command"

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: commandMode.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 8
        modelTerminal: control.modelTerminal
        model: control.modelTerminal.recent.velmarModem
    }

    Components.Button {
        id: commandMode
        objectName: "commandMode"

        anchors.right: send.left
        anchors.rightMargin: 4
        anchors.top: parent.top
        height: parent.height
        text: "+++"

        onClicked: control.modelVelmarModemTerminal.toCommandMode()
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
