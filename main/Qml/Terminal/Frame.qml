import QtQuick
import QtQuick.Controls.Material

// The frame of a terminal page, with the rules of its side panel: a page open
// in the panel takes the command line and the output area out of use, and a
// click beside it closes it. The page places its toolbar, command line, output
// area and side panel inside; the two click areas lie above all of them.
GroupBox {
    id: control

    required property var toolBar
    required property var commandLine
    required property var inputTextArea
    required property var stack
    readonly property bool android: Qt.platform.os == "android"

    // The toolbar stays in use, so that its panel buttons can switch pages.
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

    // Beside an open page a click closes it, and goes no further unless the
    // command line names the point as one to leave to what lies beneath.
    MouseArea {
        objectName: "leftClickArea"

        // The page's own items come after these areas and must lie beneath.
        z: 1
        anchors.left: parent.left
        anchors.right: control.stack.left
        anchors.top: parent.top
        height: parent.height
        enabled: control.stack.depth > 1
        propagateComposedEvents: true

        onClicked: mouse => {
            const inContent = mapToItem(control.contentItem, mouse.x, mouse.y)
            const point = control.commandLine.mapFromItem(control.contentItem, inContent.x, inContent.y)
            mouse.accepted = control.commandLine.signContain ? control.commandLine.signContain(point) : true
            control.stack.pop()
        }
    }

    // Over the toolbar's right part: the Recent, Scripts and Config buttons
    // beneath act by their own rule, any other click closes the page, and the
    // click goes on to what lies beneath.
    MouseArea {
        objectName: "upperClickArea"

        z: 1
        anchors.left: control.stack.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: control.stack.top
        enabled: control.stack.depth > 1
        propagateComposedEvents: true

        onClicked: mouse => {
            mouse.accepted = false
            if (!control.toolBar.buttonsContain(mapToItem(control.contentItem, mouse.x, mouse.y)))
                control.stack.pop()
        }
    }
}
