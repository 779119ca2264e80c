import QtQuick
import Enums
import "../../Components" as Components
import "../../Components/Least.js" as Least
import "../../Components/ExpandedList" as ExpandedList

// Restarts the modem after a confirmation. Once the modem has begun its
// restart the port is closed and opened again when the modem can answer;
// this holds whichever page is shown and whether the section is open or not.
ExpandedList.Actions {
    id: control

    height: childrenRect.height + 2 * restart.anchors.topMargin

    function reconnect() {
        mainModel.closeCurrentPort()
        mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
        mainModel.collection.mainToolbar.update()
        mainModel.reconnectEx(20)
    }

    Components.ConfirmButton {
        id: restart

        objectName: "modemRestart"
        // The button takes three quarters of the width.
        width: Least.fraction(restart, 0.75)
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Restart")
        confirmText: qsTr("Are you sure to restart the modem?")

        onConfirmed: control.model.restart()

        Connections {
            target: control.model

            function onRestartStarted() {
                control.reconnect()
            }
        }
    }
}
