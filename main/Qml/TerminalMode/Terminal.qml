import QtQuick
import QtQuick.Controls.Material
import "../Components" as Components
import "../Terminal" as Common
import "Terminal" as Local

// The terminal of terminal mode: one for every device, on the models of the
// mode itself (one history, one line end, its own scripts), with the Tools
// panel on the right below the command line.
Item {
    id: control

    required property int page
    readonly property var modelCollection: mainModel.collection
    readonly property var modelMainToolbar: modelCollection.mainToolbar
    readonly property var modelTerminalMode: modelCollection.terminalMode
    readonly property var modelTerminal: modelTerminalMode.terminal
    readonly property var modelLogging: modelCollection.receiver.logging

    anchors.fill: parent
    visible: modelMainToolbar.lastActivePage === page

    Common.Frame {
        id: group

        toolBar: toolBar
        commandLine: commandLine
        inputTextArea: inputTextArea
        stack: stack

        Local.Toolbar {
            id: toolBar
            objectName: "terminalToolbar"

            stack: stack
            modelTerminal: control.modelTerminal
            modelLogging: control.modelLogging
            modelScripts: control.modelTerminalMode.scripts

            onClear: inputTextArea.clear()
        }

        Local.CommandLine {
            id: commandLine
            objectName: "commandLine"

            anchors.top: toolBar.bottom
            anchors.topMargin: 2
            stack: stack
            modelTerminal: control.modelTerminal
        }

        Common.InputTextArea {
            id: inputTextArea
            objectName: "inputTextArea"

            anchors.left: parent.left
            anchors.right: tools.visible ? tools.left : parent.right
            anchors.rightMargin: tools.visible ? 2 : 0
            anchors.top: commandLine.bottom
            anchors.topMargin: 2
            anchors.bottom: parent.bottom
            modelTerminal: control.modelTerminal
        }

        Local.Tools {
            id: tools
            objectName: "tools"

            anchors.right: parent.right
            anchors.top: inputTextArea.top
            anchors.bottom: inputTextArea.bottom
            width: parent.width * (group.android ? 0.7 : 0.3)
            model: control.modelTerminal.tools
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
        model: control.modelTerminal
        page: control.page
    }
}
