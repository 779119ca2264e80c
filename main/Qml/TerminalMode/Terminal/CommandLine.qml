import QtQuick
import QtQuick.Controls.Material
import "../../Components" as Components
import "CommandLine" as CommandLine

// The command line of terminal mode, the same for any device: the field with
// the mode's own history, the line-end choice, "+++" and Send.
Rectangle {
    id: control

    required property var stack
    required property var modelTerminal
    // No point of this line is left to what lies beneath an open side page:
    // every click beside it only closes the page.
    property var signContain: null

    width: parent ? parent.width : 0
    height: 50
    radius: 4
    color: "transparent"
    border.width: 1
    border.color: Material.frameColor

    CommandLine.Command {
        id: command
        objectName: "command"

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: sign.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 8
        modelTerminal: control.modelTerminal
        model: control.modelTerminal.recent
    }

    CommandLine.Sign {
        id: sign
        objectName: "sign"

        anchors.right: pluses.left
        anchors.top: parent.top
        height: parent.height
        model: control.modelTerminal.endLine
        stack: control.stack
    }

    // The raw escape of modems and the like: the three characters alone, with
    // no line end, and kept out of the history.
    Components.Button {
        id: pluses
        objectName: "pluses"

        anchors.right: send.left
        anchors.rightMargin: 4
        anchors.top: parent.top
        height: parent.height
        text: "+++"

        onClicked: mainModel.send(text)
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
