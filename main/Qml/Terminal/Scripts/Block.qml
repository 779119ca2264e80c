import QtQuick
import "../../Components/Button" as Button
import "." as Scripts

// The scripts of the device: the list, the commands of the current script and
// Send, which sends that script and closes the panel.
Item {
    id: control

    required property var modelTerminal
    required property var model
    required property var stack

    function update() {
        if (model)
            model.update()
    }

    Component.onCompleted: update()

    Scripts.Files {
        id: files
        objectName: "files"

        width: parent.width
        height: (parent.height - 50) / 2
        model: control.model
    }

    Scripts.Commands {
        id: commands
        objectName: "commands"

        anchors.top: files.bottom
        anchors.topMargin: 4
        anchors.bottom: send.top
        width: parent.width
        visible: files.count > 0
        model: control.model ? control.model.commands : null
    }

    Button.Send {
        id: send
        objectName: "sendScript"

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 50
        visible: files.count > 0

        onClicked: {
            control.modelTerminal.cmdSent()
            control.model.send(files.currentIndex)
            control.stack.pop()
        }
    }

    Connections {
        target: mainModel

        function onAppLanguageChanged() {
            control.update()
        }
    }
}
