import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    id: root

    title: "VelmarGNSS"
    width: 1380
    height: 820
    minimumWidth: 640
    minimumHeight: 480
    visible: true

    footer: StatusBar {
        id: statusBar
    }

    Connections {
        target: mainModel

        function onError(text) {
            statusBar.error = true
            statusBar.message = text
        }

        function onMessage(text) {
            statusBar.error = false
            statusBar.message = text
        }
    }

    Component.onCompleted: {
        x = Screen.virtualX + (Screen.width - width) / 2
        y = Screen.virtualY + (Screen.height - height) / 2
        mainModel.openLastPort()
    }
}
