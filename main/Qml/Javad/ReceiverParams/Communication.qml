import QtQuick
import QtQuick.Controls.Material
import "../../Components" as Components

// The receiver's communication settings: eight collapsible sections whose
// choice lists and drill-down pages open over the list, in this panel.
StackView {
    id: control

    required property int page
    required property var model

    readonly property string base: "qrc:/main/Qml/Javad/ReceiverParams/Communication/"

    clip: true

    initialItem: Components.ExpandedList {
        model: [
            { title: qsTr("Serial Port"), source: control.base + "SerialPort.qml",
              props: { page: control.page, model: control.model.serialPort, stack: control } },
            { title: qsTr("USB"), source: control.base + "Usb.qml",
              props: { page: control.page, model: control.model.usb, stack: control } },
            { title: qsTr("Bluetooth"), source: control.base + "Bluetooth.qml",
              props: { page: control.page, model: control.model.bluetooth, stack: control } },
            { title: qsTr("TCP"), source: control.base + "Tcp.qml",
              props: { page: control.page, model: control.model.tcp, stack: control } },
            { title: qsTr("LAN"), source: control.base + "Lan.qml",
              props: { page: control.page, model: control.model.lan } },
            { title: qsTr("WLAN"), source: control.base + "Wlan.qml",
              props: { page: control.page, model: control.model.wlan, stack: control } },
            { title: qsTr("Server"), source: control.base + "Server.qml",
              props: { page: control.page, model: control.model.server, stack: control } },
            { title: qsTr("Client"), source: control.base + "Client.qml",
              props: { page: control.page, model: control.model.client, stack: control } },
        ]
    }

    Components.PageAction {
        page: control.page
        model: control.model
    }
}
