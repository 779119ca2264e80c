import QtQuick
import "Recent" as Recent
import "../Components/Columns.js" as Columns

// The remembered connections; hidden while there are none. While a connection
// attempt started here runs, the delete button is held disabled.
Item {
    id: control

    required property var model
    required property var logging

    // The listed connections' rows, and the connect button 6 px narrower than
    // the panel.
    readonly property var rows: Columns.rowsLeast(list)
    readonly property real leastWidth: Math.max(rows.least, connect.labelLeast + 6)
    readonly property var unmeasured: rows.unmeasured

    visible: model.count > 0

    Recent.Toolbar {
        id: toolbar

        anchors.top: parent.top
        width: parent.width
        model: control.model
        currentIndex: list.currentIndex
    }

    Recent.List {
        id: list

        anchors.top: toolbar.bottom
        anchors.topMargin: 1
        anchors.bottom: connect.top
        anchors.bottomMargin: 4
        width: parent.width
        model: control.model

        onDoubleClick: connect.click()
    }

    Recent.ConnectButton {
        id: connect

        property bool errorOccured: false

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 6
        height: 80
        model: control.model
        logging: control.logging
        currentIndex: list.currentIndex

        // An error emitted during openRecentPort() arrives before this: the
        // attempt is already over and the toolbar stays enabled.
        onOpenRecentPortStarted: {
            if (errorOccured)
                errorOccured = false
            else
                toolbar.enabled = false
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            toolbar.enabled = true
        }

        function onDisconnected() {
            toolbar.enabled = true
        }

        function onError() {
            connect.errorOccured = true
            toolbar.enabled = true
        }
    }
}
