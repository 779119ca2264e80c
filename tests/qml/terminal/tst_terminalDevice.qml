import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Terminal page of the real window with the stand-in's simulated devices:
// what is typed goes over the link, and what the device answers shows.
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

    SignalSpy {
        id: sentSpy
        target: mainModel.collection.terminal
        signalName: "cmdSent"
    }

    TestCase {
        name: "TerminalDevice"
        when: windowShown

        readonly property var collection: mainModel.collection
        property var window: null

        function initTestCase() {
            const component = Qt.createComponent("qrc:/main/Qml/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(harness)
            verify(window)
        }

        function cleanupTestCase() {
            window.destroy()
        }

        function cleanup() {
            if (mainModel.isConnected()) {
                disconnectedSpy.clear()
                mainModel.closeCurrentPort()
                disconnectedSpy.wait(5000)
            }
            collection.terminal.config.autoSendRecentCommand = false
            collection.terminal.config.commandToUpperCase = false
            collection.terminal.endLine.index = 0
            collection.terminal.endLine.customSign = ""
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
            collection.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            tryVerify(() => named("command") !== null)
        }

        function named(name) {
            return Tree.find(window.contentItem, i => i.objectName === name && i.visible)
        }

        function shown() {
            return named("textTerminal").text
        }

        function sidePanel() {
            return named("sidePanel")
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

        function occurrences(text) {
            return shown().split(text).length - 1
        }

        function test_commandsReachTheDeviceAndItsAnswersShow_data() {
            return [
                { tag: "Sino", port: "SIM-SINO", family: "sino", cmd: "id", answer: "SINO T300-SIM SN SIM-S-20731 FW 2.7.5\n" },
                { tag: "Javad", port: "SIM-JAVAD", family: "javad", cmd: "version", answer: "TRIUMPH-SIM firmware 4.1.02\n" },
                { tag: "Velmar", port: "SIM-VELMAR", family: "velmar", cmd: "sats", answer: " satellites in view, " },
                { tag: "VelmarModem", port: "SIM-MODEM", family: "velmarModem", cmd: "p",
                  answer: "MODEL=VM-UHF-SIM SN=SIM-M-00977 FW=3.2.0" },
            ]
        }

        function test_commandsReachTheDeviceAndItsAnswersShow(data) {
            connectTo(data.port)
            type(data.cmd)
            tryVerify(() => shown().indexOf(data.answer) >= 0, 5000, "the answer shows")
            compare(collection.terminal.recent[data.family].values[0], data.cmd)
        }

        function test_velmarCommandsCanGoUpperCase() {
            connectTo("SIM-VELMAR")
            collection.terminal.config.commandToUpperCase = true
            type("version")
            tryVerify(() => shown().indexOf("VR-SIM firmware 1.9.3") >= 0, 5000)
            compare(collection.terminal.recent.velmar.values[0], "VERSION")
            compare(named("command").text, "version")
        }

        function test_modemCommandMode() {
            connectTo("SIM-MODEM")
            const before = collection.terminal.recent.velmarModem.values
            sentSpy.clear()
            mouseClick(named("commandMode"))
            tryVerify(() => shown().indexOf("OK\n") >= 0, 20000, "the modem answers the escape")
            compare(sentSpy.count, 0)
            compare(collection.terminal.recent.velmarModem.values, before)
        }

        function test_aScriptRunsOnTheDevice() {
            connectTo("SIM-VELMAR")
            mouseClick(named("scripts"))
            tryVerify(() => !sidePanel().busy)
            const files = named("files")
            verify(files.activeFocus)
            for (let i = 0; i < 4; ++i)
                keyClick(Qt.Key_Down)
            compare(files.currentIndex, 4)
            tryVerify(() => Tree.texts(named("commands")).indexOf("#GET,bt.name") >= 0)
            sentSpy.clear()
            mouseClick(named("sendScript"))
            compare(sentSpy.count, 1)
            compare(sidePanel().depth, 1)
            tryVerify(() => shown().indexOf("#VAL,bt.state,Waiting for a connection\n") >= 0, 5000)
            verify(shown().indexOf("#VAL,bt.name,VR-SIM-03158\n") >= 0)
        }

        // The real history model: a pick sent at once is sent exactly once.
        function test_aPickIsSentOnce() {
            connectTo("SIM-VELMAR")
            type("id")
            type("time")
            const identity = "VELMAR VR-SIM SN SIM-V-03158 FW 1.9.3\n"
            tryVerify(() => occurrences(identity) === 1, 5000)
            collection.terminal.config.autoSendRecentCommand = true
            mouseClick(named("recent"))
            tryVerify(() => !sidePanel().busy)
            const list = Tree.listView(sidePanel().currentItem)
            compare(list.model, ["time", "id"])
            sentSpy.clear()
            mouseClick(list.itemAtIndex(1))
            compare(sidePanel().depth, 1)
            compare(named("command").text, "id")
            tryVerify(() => occurrences(identity) === 2, 5000)
            wait(500)
            compare(sentSpy.count, 1)
            compare(occurrences(identity), 2)
        }

        // A picked command sent moves to the top of the history, and the pick
        // goes with it: the list shows it picked, and the next line starts with it.
        function test_theHistoryPointsAtTheCommandSent() {
            connectTo("SIM-VELMAR")
            type("id")
            type("time")
            type("sats")
            mouseClick(named("recent"))
            tryVerify(() => !sidePanel().busy && sidePanel().depth === 2)
            let list = Tree.listView(sidePanel().currentItem)
            compare(list.model.slice(0, 3), ["sats", "time", "id"])
            mouseClick(list.itemAtIndex(2))
            tryVerify(() => !sidePanel().busy && sidePanel().depth === 1)
            const field = named("command")
            compare(field.text, "id")
            mouseClick(field, 20, field.height / 2)
            tryVerify(() => field.activeFocus)
            sentSpy.clear()
            keyClick(Qt.Key_Return)
            compare(sentSpy.count, 1)
            compare(collection.terminal.recent.velmar.values.slice(0, 3), ["id", "sats", "time"])

            mouseClick(named("recent"))
            tryVerify(() => !sidePanel().busy && sidePanel().depth === 2)
            list = Tree.listView(sidePanel().currentItem)
            compare(list.currentIndex, 0)
            compare(list.model[list.currentIndex], "id")
            mouseClick(named("recent"))
            tryVerify(() => !sidePanel().busy && sidePanel().depth === 1)

            disconnectedSpy.clear()
            mainModel.closeCurrentPort()
            disconnectedSpy.wait(5000)
            connectTo("SIM-VELMAR")
            compare(named("command").text, "id")
        }

        // What the family's own requests bring back is traffic of the link like any.
        function test_theFamilysOwnTrafficShows() {
            connectTo("SIM-VELMAR")
            const section = collection.receiver.velmar.params.bluetooth
            section.update()
            tryVerify(() => shown().indexOf("#VAL,bt.mac,00:1B:7C:03:15:8A\n") >= 0, 5000)
            section.idle()
        }

        function test_javadCustomLineEnd() {
            connectTo("SIM-JAVAD")
            mouseClick(named("signCell"))
            tryVerify(() => !sidePanel().busy)
            const list = Tree.listView(sidePanel().currentItem)
            mouseClick(list.itemAtIndex(4))
            verify(collection.terminal.endLine.isCustomSign)
            tryVerify(() => !sidePanel().busy)
            const custom = named("customSign")
            verify(custom)
            mouseClick(custom)
            tryVerify(() => custom.activeFocus)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick("\\")
            keyClick("r")
            keyClick(Qt.Key_Return)
            compare(collection.terminal.endLine.customSign, "\\r")
            compare(collection.terminal.endLine.fullString("id", false), "id\r")
            type("id")
            tryVerify(() => shown().indexOf("JAVAD TRIUMPH-SIM SN SIM-J-00412 FW 4.1.02\n") >= 0, 5000)
        }
    }
}
