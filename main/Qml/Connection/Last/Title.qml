import QtQuick
import "../../Components" as Components

// The heading of the last-connection panel and its open/close switch.
Item {
    id: control

    required property var model
    required property var logging

    readonly property string lastConnection: qsTr("Last connection")
    readonly property string currentConnection: qsTr("Current connection")
    readonly property string titleName: title.name

    function update(connected) {
        title.name = connected ? currentConnection : lastConnection
        action.checked = connected
        // Bindings on the connection type (the switch's enabled state) read it again.
        if (typeof model.currentConnectionTypeChanged === "function")
            model.currentConnectionTypeChanged()
    }

    Components.Switch {
        id: action

        anchors.top: parent.top
        anchors.right: parent.right
        height: control.height * 0.8
        opacity: 0.9
        checked: false
        enabled: control.model.currentConnectionType.length > 0

        onClicked: {
            if (mainModel.isConnected()) {
                if (control.logging.active) {
                    action.checked = true
                    control.logging.open()
                } else {
                    mainModel.closeCurrentPort()
                    mainModel.message("")
                }
            } else {
                mainModel.openLastPort()
            }
        }
    }

    Components.Title {
        id: title

        anchors.left: parent.left
        anchors.leftMargin: action.width
        anchors.right: action.left
        height: parent.height
        name: control.lastConnection
        // Beside the switch a long translation shrinks rather than losing its
        // end, on one line: a second would run into the block under it.
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: modelSize.text.label
        maximumLineCount: 1
    }
}
