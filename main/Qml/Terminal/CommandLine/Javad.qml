import QtQuick
import "." as CommandLine

// The line of the Javad receivers: the field, the line-end selector and Send.
Item {
    id: control

    required property var modelTerminal
    required property var stack
    required property var signContain

    // Whether a point of this line lies on the line-end selector.
    function signContain_(point) {
        return sign.contains(sign.mapFromItem(control, point.x, point.y))
    }

    anchors.fill: parent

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
        model: control.modelTerminal.recent.javad
    }

    CommandLine.Sign {
        id: sign
        objectName: "sign"

        anchors.right: send.left
        anchors.top: parent.top
        height: parent.height
        model: control.modelTerminal.endLine
        stack: control.stack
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

    Component.onCompleted: signContain = signContain_
}
