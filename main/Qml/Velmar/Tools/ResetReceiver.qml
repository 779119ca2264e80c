import QtQuick
import Enums
import "../../Components" as Components
import "../../Components/Least.js" as Least
import "../../Components/ExpandedList" as ExpandedList

// Restarts the receiver, keeping or clearing its settings. Once the restart
// has begun the port is closed, the Connect page shown, and the model told to
// connect again when the receiver can answer.
ExpandedList.Actions {
    id: control

    // Everything is taken before the port closes: closing it may drop this
    // page set in the middle of the handler.
    function reconnect() {
        const main = mainModel
        const toolbar = modelMainToolbar
        const connectPage = Enums.LastActivePage.Connect
        main.closeCurrentPort()
        toolbar.lastActivePage = connectPage
        toolbar.update()
        main.reconnectEx(main.bluetooth() ? 90 : 60)
    }

    height: childrenRect.height + 2 * 8

    Components.ConfirmButton {
        id: reset

        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        // The buttons take three quarters of the width.
        width: Least.fraction([reset, factory], 0.75)
        text: qsTr("Reset")
        confirmText: qsTr("Are you sure to RESET the receiver?")

        onConfirmed: control.model.noClearSettings()
    }

    Components.ConfirmButton {
        id: factory

        anchors.top: reset.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: reset.width
        text: qsTr("Reset to factory settings")
        confirmText: qsTr("Are you sure to RESET the receiver to FACTORY SETTINGS?")

        onConfirmed: control.model.clearSettings()
    }

    Connections {
        target: control.model

        function onRestartStarted() {
            control.reconnect()
        }
    }
}
