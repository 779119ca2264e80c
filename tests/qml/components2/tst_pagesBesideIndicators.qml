import QtQuick
import QtTest
import Enums
import "../shared/Covering.js" as Covering

// Every family's pages in the desktop window, connected to the simulated
// devices, on a laptop's and a desktop's screen: with every tab shown, every
// section open, every list moved to its end and every choice list opened, no
// letter of a list's text lies under that list's scroll bar or indicator.
Item {
    id: harness

    readonly property var collection: mainModel.collection
    property var window: null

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
        id: testCase

        name: "PagesBesideIndicators"
        when: windowShown

        function initTestCase() {
            const component = Qt.createComponent("qrc:/main/Qml/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            harness.window = component.createObject(harness)
            verify(harness.window)
        }

        function cleanupTestCase() {
            harness.window.destroy()
        }

        function cleanup() {
            if (mainModel.isConnected()) {
                disconnectedSpy.clear()
                mainModel.closeCurrentPort()
                disconnectedSpy.wait(5000)
            }
            collection.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
        }

        // As an operator connects: the serial-port source, the device's port, Connect.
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

        function test_noTextUnderABar_data() {
            const families = [
                { family: "Javad", port: "SIM-JAVAD", pages: ["Connect", "Menu", "ReceiverParams", "Satellites", "Files", "Tools"] },
                { family: "Velmar", port: "SIM-VELMAR", pages: ["Connect", "Menu", "ReceiverParams", "Satellites", "Files", "Tools"] },
                { family: "Sino", port: "SIM-SINO", pages: ["Connect", "Menu", "ReceiverParams", "Satellites"] },
                { family: "VelmarModem", port: "SIM-MODEM", pages: ["Connect", "Menu", "ReceiverParams", "Tools"] },
            ]
            const screens = [{ screen: "laptop", width: 1280, height: 720 }, { screen: "desktop", width: 1380, height: 820 }]
            const rows = []
            for (const screen of screens)
                for (const family of families)
                    rows.push(Object.assign({ tag: family.family + ", " + screen.screen }, family, screen))
            return rows
        }

        function test_noTextUnderABar(data) {
            harness.window.width = data.width
            harness.window.height = data.height
            connectTo(data.port)
            let covered = []
            let lists = 0
            let texts = 0
            for (const name of data.pages) {
                collection.mainToolbar.lastActivePage = Enums.LastActivePage[name]
                waitForRendering(harness.window.contentItem)
                Covering.reset()
                covered = covered.concat(Covering.coveredOnPage(testCase, harness.window.contentItem, name))
                lists += Covering.looked.lists
                texts += Covering.looked.texts
            }
            // The walk met lists that scroll, with texts beside their bars.
            verify(lists > 0 && texts > 0, lists + " lists, " + texts + " texts")
            verify(covered.length === 0, "\n" + covered.join("\n"))
        }
    }
}
