import QtQuick
import Enums
import "../../Components" as Components
import "../../Components/Least.js" as Least
import "../../Components/ExpandedList" as ExpandedList

// Resets the receiver without clearing its settings, after a confirmation,
// and connects to it again once it has restarted.
ExpandedList.Actions {
    id: control

    // Closes the connection, shows the connect page and reconnects after the
    // receiver's restart time.
    function reconnect() {
        mainModel.closeCurrentPort()
        modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
        modelMainToolbar.update()
        mainModel.reconnectEx(10)
    }

    height: button.height + 2 * 8

    Components.ConfirmButton {
        id: button

        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        // The button takes three quarters of the width.
        width: Least.fraction(button, 0.75)
        text: qsTr("Reset")
        confirmText: qsTr("Are you sure to reset the receiver?")

        // The command goes out first; closing the port follows it on the link.
        onConfirmed: {
            control.model.noClearSettings()
            control.reconnect()
        }
    }
}
