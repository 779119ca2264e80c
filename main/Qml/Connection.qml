import QtQuick
import "Components" as Components
import Enums
import "Connection" as Connection
import "Components/Group" as Group
import "Logging/Connection" as Logging

// The page the program returns to on every disconnection: a new connection on
// the left, the device summary over the last connection in the middle, the
// recent connections on the right.
Item {
    id: control

    required property int page

    readonly property var modelCollection: mainModel.collection
    readonly property var modelConnection: modelCollection.connection
    readonly property var modelReceiver: modelCollection.receiver
    readonly property var modelLogging: modelReceiver.logging
    readonly property var modelMainToolbar: modelCollection.mainToolbar
    readonly property var margin: modelCollection.style.size.margin
    readonly property real marginIn: margin.betweenGroups
    readonly property real marginOut: margin.def
    readonly property real widthPanel: (width - 2 * marginIn) / 3
    // The panels' columns, each never narrower than its panels' least width.
    readonly property Components.PanelRow row: Components.PanelRow {
        panels: [newConnection, [info, last], recent]
    }

    anchors.fill: parent
    anchors.margins: marginOut

    Group.Block {
        id: newConnection

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: control.marginOut
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.marginOut
        width: control.row.widths[0]
        name: qsTr("New connection")
        source: "qrc:/main/Qml/Connection/New.qml"
        props: ({
            "page": control.page,
            "modelConnection": control.modelConnection,
            "modelMainToolbar": control.modelMainToolbar,
            "logging": logging_
        })
        dynamicHeight: false
    }

    Connection.ReceiverInfo {
        id: info

        anchors.left: newConnection.right
        anchors.leftMargin: control.marginIn
        anchors.top: parent.top
        anchors.topMargin: control.marginOut
        width: control.row.widths[1]
        // Seven tenths of the page, less what the last connection below needs
        // of it to show its texts whole: the summary scrolls its rows, and
        // the connection's lines would be cut by a panel shorter than them.
        height: Math.min(control.height * 0.7,
                         control.height - 2 * control.marginOut - control.marginIn - last.heightNeeded)
        page: control.page
        modelReceiver: control.modelReceiver
        modelMainToolbar: control.modelMainToolbar
    }

    Connection.Last {
        id: last

        anchors.left: newConnection.right
        anchors.leftMargin: control.marginIn
        anchors.top: info.bottom
        anchors.topMargin: control.marginIn
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.marginOut
        width: control.row.widths[1]
        page: control.page
        model: control.modelConnection
        logging: logging_
        modelMainToolbar: control.modelMainToolbar
    }

    Group.Block {
        id: recent

        anchors.left: last.right
        anchors.leftMargin: control.marginIn
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: control.marginOut
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.marginOut
        name: qsTr("Recent connections")
        source: "qrc:/main/Qml/Connection/Recent.qml"
        props: ({ "model": control.modelConnection.recent, "logging": logging_ })
        dynamicHeight: false
    }

    Logging.Message {
        id: logging_

        model: control.modelLogging
    }

    // Declared last so that it is connected before the panels' handlers: in
    // terminal mode the panels then already see the terminal as the shown page.
    Connections {
        target: mainModel

        function onConnected() {
            if (control.modelCollection.terminalMode.active)
                control.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
        }
    }
}
