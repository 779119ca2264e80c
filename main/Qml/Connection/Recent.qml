import QtQuick
import "Recent" as Recent

// The remembered connections; hidden while there are none. While a connection
// attempt started here runs, the delete button is held disabled.
Item {
    id: control

    required property var model
    required property var logging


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
        anchors.left: parent.left
        anchors.leftMargin: 3
        anchors.right: parent.right
        anchors.rightMargin: 3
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
