pragma ComponentBehavior: Bound
import QtQuick
import Enums
import "Toolbar" as Toolbar
import QtQuick.Controls as Ctrls
import "../../Components" as Components

// The source buttons; the row scrolls sideways when it does not fit.
Rectangle {
    id: control

    required property int page
    required property var modelConnection
    required property var modelMainToolbar

    readonly property var modelStyle: mainModel.collection.style
    readonly property bool android: Qt.platform.os === "android"
    readonly property bool windows: Qt.platform.os === "windows"
    readonly property bool mac: Qt.platform.os === "osx"
    readonly property real spacing: android ? 12 : 16
    readonly property real side: height * 0.8

    signal showPage(url page, var props)

    width: parent ? parent.width : 0
    height: modelStyle.size.height.pageToolbar + (android ? 0 : 10)
    color: modelStyle.color.general.tertiary
    radius: 4

    Flickable {
        Ctrls.ScrollIndicator.horizontal: Components.ScrollIndicator {}

        anchors.fill: parent
        contentWidth: Math.max(network.x + network.width, width)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Loader {
            id: serialPortSlot

            anchors.left: parent.left
            anchors.leftMargin: control.android ? 0 : 12
            anchors.verticalCenter: parent.verticalCenter
            active: !control.android
            sourceComponent: serialPortButton
        }

        Loader {
            id: bluetoothSlot

            anchors.left: serialPortSlot.right
            anchors.leftMargin: control.spacing
            anchors.verticalCenter: parent.verticalCenter
            active: !control.windows && !control.mac
            sourceComponent: bluetoothButton
        }

        Toolbar.Button {
            id: network

            anchors.left: bluetoothSlot.right
            anchors.leftMargin: bluetoothSlot.active ? control.spacing : 0
            height: control.side
            modelConnection: control.modelConnection
            source: Enums.ConnectionSource.Network
            name: "network"

            onShowPage: control.showPage("qrc:/main/Qml/Components/Block.qml", {
                "source": "qrc:/main/Qml/Connection/Network.qml",
                "props": { "modelPort": control.modelConnection.port }
            })
        }
    }

    Component {
        id: serialPortButton

        Toolbar.Button {
            height: control.side
            modelConnection: control.modelConnection
            source: Enums.ConnectionSource.SerialPort
            name: "serialPort"

            onShowPage: control.showPage("qrc:/main/Qml/Connection/SerialPort.qml", {
                "page": control.page,
                "model": control.modelConnection.port.serialPort,
                "modelMainToolbar": control.modelMainToolbar
            })
        }
    }

    Component {
        id: bluetoothButton

        Toolbar.Button {
            height: control.side
            modelConnection: control.modelConnection
            source: Enums.ConnectionSource.Bluetooth
            name: "bluetooth"

            onShowPage: control.showPage("qrc:/main/Qml/Connection/Bluetooth.qml", {
                "model": control.modelConnection.port.bluetooth
            })
        }
    }
}
