import QtQuick
import QtQuick.Controls.Material
import Enums
import "qrc:/main/Qml" as Main

// The modem's pages on their own, with the window's status line. Start it with
// `--connect velmarModem`; `--open=<section>` (uhf, blt, wlan, route, led)
// opens a parameter section, `--edit` leaves two pending changes,
// `--tools` shows the Tools page with the restart section open, and
// `--terminal-entry` the terminal-mode modem entry as its Tools panel holds it.
ApplicationWindow {
    id: root

    function argument(name) {
        for (const a of Qt.application.arguments) {
            if (a === name)
                return "on"
            if (a.startsWith(name + "="))
                return a.slice(name.length + 1)
        }
        return ""
    }

    width: 1380
    height: 820
    visible: true
    title: "VelmarModem pages"
    Material.background: mainModel.collection.style.color.general.background

    footer: Main.StatusBar {
        id: statusBar

        modelLogging: mainModel.collection.receiver.logging
    }

    Loader {
        id: page

        anchors.fill: parent
    }

    Connections {
        target: mainModel

        function onError(text) {
            statusBar.message = text
            statusBar.error = true
        }

        function onMessage(text) {
            statusBar.message = text
            statusBar.error = false
        }
    }

    // The modem's values first, then the operator's edits over them.
    Timer {
        interval: 1500
        running: root.argument("--edit") !== ""
        onTriggered: {
            const p = mainModel.collection.receiver.velmarModem.params
            p.blt.destName.value = "Base-2"
            p.blt.pin.value = "7315"
            p.uhf.pwr.index = 3
        }
    }

    Component.onCompleted: {
        const modem = mainModel.collection.receiver.velmarModem
        const section = argument("--open")
        if (section !== "" && modem.params[section])
            modem.params[section].expanded = true
        if (argument("--terminal-entry") !== "") {
            const entry = mainModel.collection.terminalMode.terminal.tools.velmarModem
            page.setSource("qrc:/main/Qml/TerminalMode/Terminal/Tools/VelmarModem.qml", { "model": entry, "width": 320 })
            return
        }
        if (argument("--tools") !== "") {
            modem.tools.reset.expanded = true
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            // As the main window does: the page set comes with the connection.
            if (mainModel.isConnected())
                page.source = "qrc:/main/Qml/VelmarModem.qml"
            else
                mainModel.connected.connect(() => page.source = "qrc:/main/Qml/VelmarModem.qml")
            return
        }
        mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
        page.source = "qrc:/main/Qml/VelmarModem.qml"
    }
}
