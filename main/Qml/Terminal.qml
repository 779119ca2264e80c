import QtQuick
import QtQuick.Controls.Material
import "Components" as Components
import "Terminal" as Terminal

// The raw-text console of the connected device: toolbar, the family's command
// line and the output area, with a side panel on the right for the recent
// commands, the scripts, the configuration and the Javad line ends.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelMainToolbar: modelCollection.mainToolbar
    readonly property var model: modelCollection.terminal
    readonly property var modelReceiver: modelCollection.receiver

    anchors.fill: parent
    visible: modelMainToolbar.lastActivePage === page

    Terminal.Frame {
        id: group

        toolBar: toolBar
        commandLine: commandLine
        inputTextArea: inputTextArea
        stack: stack

        Terminal.Toolbar {
            id: toolBar
            objectName: "terminalToolbar"

            modelTerminal: control.model
            modelReceiver: control.modelReceiver
            stack: stack

            onClear: inputTextArea.clear()
        }

        Terminal.CommandLine {
            id: commandLine
            objectName: "commandLine"

            anchors.top: toolBar.bottom
            anchors.topMargin: 2
            modelTerminal: control.model
            modelReceiver: control.modelReceiver
            stack: stack
        }

        Terminal.InputTextArea {
            id: inputTextArea
            objectName: "inputTextArea"

            anchors.top: commandLine.bottom
            anchors.topMargin: 2
            anchors.bottom: parent.bottom
            width: parent.width
            modelTerminal: control.model
        }

        StackView {
            id: stack
            objectName: "sidePanel"

            anchors.top: commandLine.top
            anchors.right: parent.right
            width: parent.width * (group.android ? 0.7 : 0.3)
            height: parent.height - toolBar.height - 2
            initialItem: Item {}

            onDepthChanged: group.enableView(depth === 1)
        }
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
