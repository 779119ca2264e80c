import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// Terminal mode in the real window with the stand-in's simulated devices: any
// family opens the one terminal-only page on the mode's own models, and what
// is typed goes over the link.
Item {
    id: harness

    SignalSpy {
        id: connectedSpy
        target: mainModel
        signalName: "connected"
    }

    SignalSpy {
        id: disconnectedSpy
        target: mainModel
        signalName: "disconnected"
    }

    TestCase {
        name: "TerminalModeDevice"
        when: windowShown

        readonly property var collection: mainModel.collection
        readonly property var modeTerminal: collection.terminalMode.terminal
        property var window: null

        function initTestCase() {
            collection.terminalMode.active = true
            const component = Qt.createComponent("qrc:/main/Qml/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(harness)
            verify(window)
        }

        function cleanupTestCase() {
            window.destroy()
            collection.terminalMode.active = false
        }

        function cleanup() {
            if (mainModel.isConnected()) {
                disconnectedSpy.clear()
                mainModel.closeCurrentPort()
                disconnectedSpy.wait(5000)
            }
            modeTerminal.tools.active = false
        }

        function connectTo(port) {
            collection.connection.source = Enums.ConnectionSource.SerialPort
            const ports = collection.connection.port.serialPort.port
            const row = ports.values.indexOf(port)
            verify(row >= 0, port + " is listed")
            ports.index = row
            connectedSpy.clear()
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            tryVerify(() => named("command") !== null)
        }

        function named(name) {
            return Tree.find(window.contentItem, i => i.objectName === name && i.visible)
        }

        function shown() {
            return named("textTerminal").text
        }

        function type(text) {
            const field = named("command")
            mouseClick(field, 20, field.height / 2)
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of text)
                keyClick(c)
            keyClick(Qt.Key_Return)
        }

        function test_everyFamilyGetsTheModesPage_data() {
            return [
                { tag: "Sino", port: "SIM-SINO", family: "sino", streams: true, cmd: "id",
                  answer: "SINO T300-SIM SN SIM-S-20731 FW 2.7.5\n" },
                { tag: "Javad", port: "SIM-JAVAD", family: "javad", streams: true, cmd: "version",
                  answer: "TRIUMPH-SIM firmware 4.1.02\n" },
                { tag: "Velmar", port: "SIM-VELMAR", family: "velmar", streams: true, cmd: "id",
                  answer: "VELMAR VR-SIM SN SIM-V-03158 FW 1.9.3\n" },
                { tag: "VelmarModem", port: "SIM-MODEM", family: "velmarModem", streams: false, cmd: "p",
                  answer: "MODEL=VM-UHF-SIM SN=SIM-M-00977 FW=3.2.0" },
            ]
        }

        function test_everyFamilyGetsTheModesPage(data) {
            const familyHistory = collection.terminal.recent[data.family].values
            connectTo(data.port)
            verify(named("terminalModeTerminal"))
            compare(collection.mainToolbar.lastActivePage, Enums.LastActivePage.Terminal)
            // No family was recognised: the page asks none.
            verify(!mainModel.isSino() && !mainModel.isJavad() && !mainModel.isVelmar() && !mainModel.isVelmarModem())
            if (data.streams)
                tryVerify(() => shown().indexOf("$G") >= 0, 5000, "the device's stream shows")

            type(data.cmd)
            tryVerify(() => shown().indexOf(data.answer) >= 0, 5000, "the answer shows")
            compare(modeTerminal.recent.values[0], data.cmd)
            compare(collection.terminal.recent[data.family].values, familyHistory)

            mouseClick(named("recent"))
            const panel = named("sidePanel")
            tryVerify(() => !panel.busy && panel.depth === 2)
            compare(panel.currentItem.model, modeTerminal.recent)
            mouseClick(named("scripts"))
            tryVerify(() => !panel.busy && panel.currentItem.name === "Scripts")
            const files = named("files")
            verify(files)
            compare(files.model, collection.terminalMode.scripts)
            mouseClick(named("scripts"))
            tryVerify(() => !panel.busy && panel.depth === 1)
        }

        function test_reconnectingKeepsTheTools() {
            connectTo("SIM-VELMAR")
            mouseClick(named("toolsToggle"))
            verify(modeTerminal.tools.active)
            verify(named("tools"))
            cleanupWithoutReset()
            connectTo("SIM-SINO")
            verify(named("tools"), "the Tools panel is there at once")
            compare(named("textTerminal").text.indexOf("VELMAR"), -1)
        }

        // The dialog of an open file among the item's non-visual children.
        function dialogOf(item) {
            return item.resources.find(o => o.acceptLabel !== undefined)
        }

        // The device goes while file dialogs are open: they go with its page,
        // and the window's content must not stay locked after them.
        function test_aDisconnectionWithDialogsOpenLeavesTheWindowUsable() {
            modeTerminal.tools.velmarModem.expanded = true
            modeTerminal.tools.active = true
            connectTo("SIM-MODEM")
            const start = named("start")
            const upload = named("modemUpload")
            verify(start && upload)
            const saveLog = dialogOf(start)
            const firmware = dialogOf(upload)
            verify(saveLog && firmware)

            mouseClick(start)
            tryCompare(saveLog, "visible", true)
            upload.clicked()
            tryCompare(firmware, "visible", true)
            verify(!window.contentItem.enabled)

            cleanupWithoutReset()
            verify(window.contentItem.enabled)
            compare(collection.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
            verify(named("connectPage").enabled)
            verify(Tree.find(window.contentItem, i => i.objectName === "menuPage").enabled)
            // The dialogs' windows took the activation with them.
            window.requestActivate()
            tryVerify(() => window.active)
        }

        function cleanupWithoutReset() {
            disconnectedSpy.clear()
            mainModel.closeCurrentPort()
            disconnectedSpy.wait(5000)
            tryVerify(() => named("terminalModeTerminal") === null)
        }
    }
}
