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

    GroupBox {
        id: group

        readonly property bool android: Qt.platform.os == "android"

        // A page in the side panel takes the command line and the output area
        // out of use; the toolbar and the Tools panel stay as they are.
        function enableView(enable) {
            commandLine.enabled = enable
            inputTextArea.enabled = enable
        }

        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        Material.elevation: android ? 0 : 1
        padding: android ? 4 : 12
        topPadding: android ? 4 : Material.frameVerticalPadding
        bottomPadding: android ? 4 : Material.frameVerticalPadding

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

        // Beside an open page a click closes it, and goes no further unless the
        // command line names the point as one to leave to what lies beneath.
        MouseArea {
            objectName: "leftClickArea"

            anchors.left: parent.left
            anchors.right: stack.left
            anchors.top: parent.top
            height: parent.height
            enabled: stack.depth > 1
            propagateComposedEvents: true

            onClicked: mouse => {
                const inContent = mapToItem(group.contentItem, mouse.x, mouse.y)
                const point = commandLine.mapFromItem(group.contentItem, inContent.x, inContent.y)
                mouse.accepted = commandLine.signContain ? commandLine.signContain(point) : true
                stack.pop()
            }
        }

        // Over the toolbar's right part: the Recent, Scripts and Config buttons
        // beneath act by their own rule, any other click closes the page, and
        // the click goes on to what lies beneath (the Tools toggle flips too).
        MouseArea {
            objectName: "upperClickArea"

            anchors.left: stack.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: stack.top
            enabled: stack.depth > 1
            propagateComposedEvents: true

            onClicked: mouse => {
                mouse.accepted = false
                if (!toolBar.buttonsContain(mapToItem(group.contentItem, mouse.x, mouse.y)))
                    stack.pop()
            }
        }
    }

    Components.PageAction {
        model: control.modelTerminal
        page: control.page
    }
}
