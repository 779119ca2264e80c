import QtQuick
import QtTest
import Enums
import "../shared/Covering.js" as Covering

// Every family's pages in the phone's and the tablet's window, connected over
// loopback TCP to the simulated devices as on Android: with every tab shown,
// every section open, every list moved to its end and every choice list
// opened, no letter of a list's text lies under that list's scroll indicator.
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

        name: "AndroidPagesBesideIndicators"
        when: windowShown

        function cleanup() {
            if (mainModel.isConnected()) {
                disconnectedSpy.clear()
                mainModel.closeCurrentPort()
                disconnectedSpy.wait(5000)
            }
            collection.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
            if (harness.window)
                harness.window.destroy()
            harness.window = null
        }

        function connectOverNetwork(family) {
            collection.connection.source = Enums.ConnectionSource.Network
            collection.connection.port.network.host = "127.0.0.1"
            collection.connection.port.network.port = String(simulatorPorts[family])
            connectedSpy.clear()
            mainModel.openNewPort()
            connectedSpy.wait(10000)
        }

        function test_noTextUnderAnIndicator_data() {
            const families = [
                { family: "javad", pages: ["Connect", "Menu", "ReceiverParams", "Satellites", "Files", "Tools"] },
                { family: "velmar", pages: ["Connect", "Menu", "ReceiverParams", "Satellites", "Files", "Tools"] },
                { family: "sino", pages: ["Connect", "Menu", "ReceiverParams", "Satellites"] },
                { family: "velmarModem", pages: ["Connect", "Menu", "ReceiverParams", "Tools"] },
            ]
            const windows = [
                { size: "phone", url: "qrc:/main/Qml/Android/MainWindow.qml", width: 412, height: 915 },
                { size: "tablet", url: "qrc:/main/Qml/Android/MainWindow_Tablet.qml", width: 1280, height: 800 },
            ]
            const rows = []
            for (const window of windows)
                for (const family of families)
                    rows.push(Object.assign({ tag: family.family + ", " + window.size }, family, window))
            return rows
        }

        function test_noTextUnderAnIndicator(data) {
            verify(simulatorPorts[data.family] > 0, "the simulated " + data.family + " listens on loopback")
            const component = Qt.createComponent(data.url)
            compare(component.status, Component.Ready, component.errorString())
            harness.window = component.createObject(harness, { width: data.width, height: data.height })
            verify(harness.window)
            waitForRendering(harness.window.contentItem)
            connectOverNetwork(data.family)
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
