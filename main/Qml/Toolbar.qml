import QtQuick
import QtQuick.Window
import Enums
import "Toolbar" as Toolbar

Rectangle {
    id: control

    readonly property var modelCollection: mainModel.collection
    readonly property var modelToolbar: modelCollection.mainToolbar
    readonly property bool android: Qt.platform.os === "android"
    property bool velmar: mainModel.isVelmar()
    property bool javad: mainModel.isJavad()
    readonly property int marginHorAndroid: Screen.devicePixelRatio <= 2 ? 6 : 10
    readonly property int marginHor: android ? marginHorAndroid : 20

    width: parent ? parent.width : 0
    height: android ? (velmar || javad ? 54 : 60) : 70
    color: modelCollection.style.color.general.primary
    radius: 2

    Toolbar.Button {
        id: connect
        objectName: "Connect"
        anchors.left: parent.left
        anchors.leftMargin: control.android ? control.marginHorAndroid : 10
        model: control.modelToolbar
        page: Enums.LastActivePage.Connect
        srcImage: control.modelToolbar.images.connection
    }

    Loader {
        id: receiver
        anchors.left: connect.right
        anchors.leftMargin: control.marginHor
        anchors.right: menu.left
        height: control.height
    }

    Toolbar.Button {
        id: menu
        objectName: "Menu"
        anchors.right: parent.right
        anchors.rightMargin: connect.anchors.leftMargin
        model: control.modelToolbar
        page: Enums.LastActivePage.Menu
        srcImage: control.modelToolbar.images.menu
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (control.modelCollection.terminalMode.active) {
                receiver.setSource("Toolbar/TerminalMode.qml", { "model": control.modelToolbar })
                return
            }
            control.velmar = mainModel.isVelmar()
            control.javad = mainModel.isJavad()
            receiver.setSource(mainModel.isVelmarModem() ? "Toolbar/Modem.qml" : "Toolbar/Receiver.qml",
                               { "model": control.modelToolbar, "marginHor": control.marginHor })
        }

        function onDisconnected() {
            receiver.source = ""
            control.modelToolbar.images.connectionChanged()
        }
    }

    Component.onCompleted: modelToolbar.update()
}
