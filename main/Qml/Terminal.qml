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

    GroupBox {
        id: group

        readonly property bool android: Qt.platform.os == "android"

        // A page in the side panel takes the command line and the output area
        // out of use; the toolbar stays, so its panel buttons can switch pages.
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

        // Beside an open page a click closes it; the command line may name
        // points that are to be left to what lies beneath.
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
        // the click goes on to what lies beneath.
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
        model: control.model
        page: control.page
    }
}
