import QtCore
import QtQuick
import QtQuick.Controls
import QtTest
import Enums

// The main window with the stand-in's simulated devices, connected the way an
// operator does it: serial-port source, the device's port, Connect.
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
        name: "SimulatedDevices"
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
            collection.terminalMode.active = false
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
        }

        function view() {
            return String(findChild(window.contentItem, "viewLoader").source).replace("qrc:/main/Qml/", "")
        }

        function rowButtons() {
            return ["ReceiverParams", "Terminal", "Satellites", "Files", "Tools"]
                .filter(name => findChild(window.header, name) !== null)
        }

        function test_eachFamilyGetsItsViewAndRow_data() {
            return [
                { tag: "Sino", port: "SIM-SINO", view: "Sino.qml", row: ["ReceiverParams", "Terminal", "Satellites"] },
                { tag: "Javad", port: "SIM-JAVAD", view: "Javad.qml",
                  row: ["ReceiverParams", "Terminal", "Satellites", "Files", "Tools"] },
                { tag: "Velmar", port: "SIM-VELMAR", view: "Velmar.qml",
                  row: ["ReceiverParams", "Terminal", "Satellites", "Files", "Tools"] },
                { tag: "VelmarModem", port: "SIM-MODEM", view: "VelmarModem.qml", row: ["ReceiverParams", "Terminal", "Tools"] },
            ]
        }

        function test_eachFamilyGetsItsViewAndRow(data) {
            connectTo(data.port)
            compare(view(), data.view)
            compare(rowButtons(), data.row)
            compare(collection.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
        }

        function test_terminalModeShowsTheTerminalOnlyPage() {
            collection.terminalMode.active = true
            connectTo("SIM-JAVAD")
            compare(view(), "TerminalMode.qml")
            compare(rowButtons(), ["Terminal"])
            compare(collection.mainToolbar.lastActivePage, Enums.LastActivePage.Terminal)
        }

        // Changing the mode closes the port; while logging runs the menu refuses
        // that as the connect page does: the notice opens, the log goes on.
        function test_terminalModeSwitchWhileLoggingKeepsTheConnectionAndTheLog() {
            connectTo("SIM-VELMAR")
            const logging = collection.receiver.logging
            const folder = StandardPaths.writableLocation(StandardPaths.TempLocation)
            const file = folder + "/velmar-switch-" + Date.now() + ".txt"
            logging.start(file)
            tryVerify(() => logging.active, 3000)
            const indicator = findChild(window.footer, "loggingIndicator")
            verify(indicator.visible)
            tryVerify(() => logging.fileSize !== logging.fileSize.replace(/[1-9]/g, ""), 5000, "data arrives")

            collection.mainToolbar.lastActivePage = Enums.LastActivePage.Menu
            const row = findChild(window.contentItem, "terminalMode")
            verify(row, "the common menu is shown for a Velmar receiver")
            let toggle = null
            for (const child of row.children)
                if (child instanceof Switch)
                    toggle = child
            const notice = findChild(window, "loggingNotice")
            verify(notice, "the data-logging notice")
            disconnectedSpy.clear()
            mouseClick(toggle)

            tryCompare(notice, "opened", true)
            verify(!collection.terminalMode.active)
            verify(!toggle.checked)
            wait(300)
            compare(disconnectedSpy.count, 0)
            verify(mainModel.isConnected())
            verify(logging.active)
            verify(indicator.visible)
            notice.close()
            tryCompare(notice, "visible", false)

            // Logging ended, the same switch changes the mode through a disconnection.
            logging.stop()
            tryVerify(() => !logging.active, 5000)
            mouseClick(toggle)
            verify(collection.terminalMode.active)
            disconnectedSpy.wait(5000)
            verify(!indicator.visible)
        }
    }
}
