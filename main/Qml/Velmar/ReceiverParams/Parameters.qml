import QtQuick
import QtQuick.Controls
import "../../Components" as Components

// The nine parameter sections, each collapsible. Drill-down pages of the first
// three (choice lists, the message list) open over the list in this stack.
StackView {
    id: control

    required property int page
    required property var model
    readonly property var modelMainToolbar: mainModel.collection.mainToolbar

    clip: true

    initialItem: Components.ExpandedList {
        model: [
            { "title": qsTr("Messages"), "source": "qrc:/main/Qml/Velmar/ReceiverParams/Parameters/Messages.qml",
              "props": { "page": control.page, "model": control.model.messages, "stack": control } },
            { "title": qsTr("Reference Station"), "source": "qrc:/main/Qml/Velmar/ReceiverParams/Parameters/RefStation.qml",
              "props": { "page": control.page, "model": control.model.refStation, "stack": control } },
            { "title": qsTr("Rover"), "source": "qrc:/main/Qml/Velmar/ReceiverParams/Parameters/Rover.qml",
              "props": { "page": control.page, "model": control.model.rover, "stack": control } },
            { "title": qsTr("Bluetooth"), "source": "qrc:/main/Qml/Velmar/ReceiverParams/Parameters/Bluetooth.qml",
              "props": { "page": control.page, "model": control.model.bluetooth } },
            { "title": qsTr("Serial Port"), "source": "qrc:/main/Qml/Velmar/ReceiverParams/Parameters/SerialPort.qml",
              "props": { "page": control.page, "model": control.model.serialPort } },
            { "title": qsTr("Tcp"), "source": "qrc:/main/Qml/Velmar/ReceiverParams/Parameters/Tcp.qml",
              "props": { "page": control.page, "model": control.model.tcp } },
            { "title": qsTr("Satellites"), "source": "qrc:/main/Qml/Velmar/ReceiverParams/Parameters/Satellites.qml",
              "props": { "page": control.page, "model": control.model.satellites } },
            { "title": qsTr("Battery"), "source": "qrc:/main/Qml/Velmar/ReceiverParams/Parameters/Battery.qml",
              "props": { "page": control.page, "model": control.model.battery } },
            { "title": qsTr("Antenna"), "source": "qrc:/main/Qml/Velmar/ReceiverParams/Parameters/Antenna.qml",
              "props": { "page": control.page, "model": control.model.antenna } }
        ]
    }

    // The battery and TCP readings poll; they stop when the page is left even
    // where their sections are scrolled away and have no document to do it.
    Connections {
        target: control.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected() || !control.modelMainToolbar.isPreviousPage(control.page))
                return
            if (control.model.battery.expanded)
                control.model.battery.idle()
            if (control.model.tcp.expanded)
                control.model.tcp.idle()
        }
    }
}
