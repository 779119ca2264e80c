import QtQuick
import QtQuick.Controls.Material
import Enums
import "qrc:/main/Qml" as Main

// The phone's modem, Sino and satellites pages at the phone's size, loaded on
// connection as the phone window loads them, with the status line under them.
// Start it with `--android phone --connect sino|velmarModem|velmar|javad
// --page <page>`; after `--` the flag `--tab=N` turns the shown page to its
// tab N. Velmar and Javad receivers show the satellites page alone.
ApplicationWindow {
    id: root

    function option(name) {
        for (const argument of Qt.application.arguments) {
            if (argument.startsWith(name + "="))
                return argument.slice(name.length + 1)
        }
        return ""
    }

    // The first item under `item` for which `test` holds.
    function find(item, test) {
        if (!item)
            return null
        if (test(item))
            return item
        for (const child of item.children ?? []) {
            const found = find(child, test)
            if (found)
                return found
        }
        return null
    }

    width: 412
    height: 915
    visible: true

    footer: Main.StatusBar {
        id: statusBar

        modelLogging: mainModel.collection.receiver.logging
    }

    Loader {
        id: pages

        anchors.fill: parent
    }

    Timer {
        id: arrange

        interval: 300
        onTriggered: {
            const tab = root.option("--tab")
            if (tab === "")
                return
            const shown = root.find(pages.item, i => i.page !== undefined && i.visible)
            const view = root.find(shown, i => i.contentChildren !== undefined && i.orientation !== undefined)
            if (view)
                view.setCurrentIndex(Number(tab))
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (mainModel.isSino())
                pages.source = "qrc:/main/Qml/Android/Sino.qml"
            else if (mainModel.isVelmarModem())
                pages.source = "qrc:/main/Qml/Android/VelmarModem.qml"
            else
                pages.setSource("qrc:/main/Qml/Android/Satellites.qml", { "page": Enums.LastActivePage.Satellites })
            arrange.start()
        }

        function onDisconnected() {
            pages.source = ""
        }

        function onError(text) {
            statusBar.message = text
            statusBar.error = true
        }

        function onMessage(text) {
            statusBar.message = text
            statusBar.error = false
        }
    }
}
