import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Sino page set with the simulated receiver: its pages, each shown while
// the toolbar has its page, and no files or tools page.
Item {
    id: harness

    width: 1380
    height: 760

    property var pageSet: null

    SignalSpy { id: connectedSpy; target: mainModel; signalName: "connected" }

    TestCase {
        name: "SinoPageSet"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar

        function initTestCase() {
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.sino)
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            verify(mainModel.isSino())
            const component = Qt.createComponent("qrc:/main/Qml/Sino.qml")
            compare(component.status, Component.Ready, component.errorString())
            pageSet = component.createObject(harness)
            verify(pageSet)
        }

        function cleanupTestCase() {
            pageSet.destroy()
            mainModel.closeCurrentPort()
        }

        // Messages, terminal and satellites, in the order the set places them.
        function pages() {
            return pageSet.children
        }

        function kind(page) {
            return page.modelSatellites !== undefined ? "satellites" : page.modelMessages !== undefined ? "messages"
                                                                                                   : "terminal"
        }

        function test_threePagesInTheirOrder() {
            compare(pages().map(kind), ["messages", "terminal", "satellites"])
            compare(pages()[1].page, Enums.LastActivePage.Terminal)
            compare(pages()[0].page, Enums.LastActivePage.ReceiverParams)
        }

        function test_eachPageShowsOnItsOwn_data() {
            return [
                { tag: "connect", page: Enums.LastActivePage.Connect, shown: [] },
                { tag: "parameters", page: Enums.LastActivePage.ReceiverParams, shown: ["messages"] },
                { tag: "terminal", page: Enums.LastActivePage.Terminal, shown: ["terminal"] },
                { tag: "satellites", page: Enums.LastActivePage.Satellites, shown: ["satellites"] },
                { tag: "files", page: Enums.LastActivePage.Files, shown: [] },
                { tag: "tools", page: Enums.LastActivePage.Tools, shown: [] },
            ]
        }

        function test_eachPageShowsOnItsOwn(data) {
            toolbar.lastActivePage = data.page
            const kinds = pages().filter(p => p.visible).map(kind)
            compare(kinds, data.shown)
        }

        function test_theSatellitesPageShowsTheSinoTable() {
            toolbar.lastActivePage = Enums.LastActivePage.Satellites
            const satellites = pages().find(p => p.modelSatellites !== undefined)
            verify(satellites.modelSatellites === mainModel.collection.receiver.sino.satellites)
            const loader = Tree.find(satellites, i => i.objectName === "satellitesListLoader")
            compare(String(loader.source), "qrc:/main/Qml/Sino/Satellites/List.qml")
            tryVerify(() => Tree.listView(loader.item).count > 0, 5000, "the receiver's satellites are listed")
        }
    }
}
