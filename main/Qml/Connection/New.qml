import QtQuick
import "New" as New

// Source toolbar, the chosen source's page and the connect button.
Item {
    id: control

    required property int page
    required property var modelConnection
    required property var modelMainToolbar
    required property var logging


    New.Toolbar {
        id: toolbar

        anchors.top: parent.top
        width: parent.width
        page: control.page
        modelConnection: control.modelConnection
        modelMainToolbar: control.modelMainToolbar

        onShowPage: (url, props) => {
            pageLoader.setSource(url, props)
            control.modelConnection.updateNew()
        }
    }

    Loader {
        id: pageLoader

        anchors.top: toolbar.bottom
        anchors.topMargin: 4
        anchors.bottom: connect.top
        anchors.bottomMargin: 4
        width: parent.width
    }

    // Only the Bluetooth page has connectToDevice(); the others are accepted quietly.
    Connections {
        target: pageLoader.item
        ignoreUnknownSignals: true

        function onConnectToDevice() {
            connect.clicked()
        }
    }

    New.ConnectButton {
        id: connect

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 3
        anchors.right: parent.right
        anchors.rightMargin: 3
        height: 80
        textNewConnect: control.modelConnection.newConnect
        logging: control.logging
    }
}
