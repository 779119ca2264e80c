import QtQuick
import Enums
import "../../Components" as Components
import "FwLoader" as FwLoader
import "../../Components/Least.js" as Least

// Firmware upload on the Tools page: offered over a serial port only, and
// followed by a reconnection once the modem has taken the firmware.
Item {
    id: control

    required property var model
    height: childrenRect.height

    function serialPortConnected() {
        if (visible)
            serialPort.visible = !mainModel.serialPort()
    }

    Component.onCompleted: serialPortConnected()
    onVisibleChanged: serialPortConnected()

    Components.Text {
        id: info

        width: control.width
        anchors.top: parent.top
        anchors.topMargin: 6
        height: undefined
        maximumLineCount: undefined
        horizontalAlignment: Qt.AlignLeft
        fontShift: 2
        text: qsTr("In case of any errors when uploading the firmware, use the \"Terminal\" mode. You can enable this mode on the \"About\" panel in the \"Additionally\" section.")
    }

    Components.Text {
        id: serialPort

        width: info.width
        anchors.top: info.bottom
        anchors.topMargin: 10
        height: undefined
        maximumLineCount: undefined
        horizontalAlignment: info.horizontalAlignment
        fontShift: info.fontShift
        color: "red"
        font.bold: true
        text: qsTr("Warning: firmware upload is only possible when connected via serial port")
    }

    FwLoader.OpenFileButton {
        id: start

        readonly property bool serialPortVisible: serialPort.visible

        // Half the width.
        width: Least.fraction(start, 1 / 2)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: serialPortVisible ? serialPort.bottom : info.bottom
        anchors.topMargin: 10
        enabled: !serialPortVisible
        model: control.model.fwLoader

        Connections {
            target: start.model

            function onSuccessOccured() {
                mainModel.closeCurrentPort()
                mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
                mainModel.collection.mainToolbar.update()
                mainModel.reconnectEx(20)
            }
        }
    }
}
