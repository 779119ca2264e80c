import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "PhoneTabs.js" as Tabs

// The phone's Sino page set over a network link to the simulated receiver:
// its pages, each on its toolbar page; the Messages page opening on the
// remembered tab with the receiver's current messages; the satellites page
// opening on the sky plot it was left on, its table filling from the receiver.
Item {
    id: root

    readonly property Item contentItem: stage

    width: 412
    height: 800

    property var pageSet: null

    Item {
        id: stage

        anchors.fill: parent
    }

    SignalSpy { id: connectedSpy; target: mainModel; signalName: "connected" }

    TestCase {
        name: "AndroidSinoLive"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property var sino: mainModel.collection.receiver.sino
        readonly property var remembered: mainModel.collection.pages

        function initTestCase() {
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.sino)
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            // As another page set left them.
            remembered.receiverParams = 1
            remembered.satellites = 1
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            verify(mainModel.isSino())
            const component = Qt.createComponent("qrc:/main/Qml/Android/Sino.qml")
            compare(component.status, Component.Ready, component.errorString())
            pageSet = component.createObject(stage)
            verify(pageSet)
        }

        function cleanupTestCase() {
            pageSet.destroy()
            mainModel.closeCurrentPort()
        }

        function pages() {
            return pageSet.children.filter(i => i.page !== undefined)
        }

        function test_1_eachPageShowsOnItsToolbarPage_data() {
            return [
                { tag: "connect", at: Enums.LastActivePage.Connect, shown: -1 },
                { tag: "messages", at: Enums.LastActivePage.ReceiverParams, shown: 0 },
                { tag: "terminal", at: Enums.LastActivePage.Terminal, shown: 1 },
                { tag: "satellites", at: Enums.LastActivePage.Satellites, shown: 2 },
                { tag: "files", at: Enums.LastActivePage.Files, shown: -1 },
                { tag: "tools", at: Enums.LastActivePage.Tools, shown: -1 },
            ]
        }

        function test_1_eachPageShowsOnItsToolbarPage(data) {
            toolbar.lastActivePage = data.at
            const all = pages()
            compare(all.map(p => p.page), [Enums.LastActivePage.ReceiverParams, Enums.LastActivePage.Terminal,
                                          Enums.LastActivePage.Satellites])
            compare(all.map(p => p.visible), [0, 1, 2].map(n => n === data.shown))
            verify(all[0].modelMessages === sino.messages)
            verify(all[2].modelSatellites === sino.satellites)
        }

        function rowOf(list, port, name) {
            for (let row = 0; row < list.count; ++row) {
                const item = list.itemAtIndex(row)
                if (item && item.name === name && sino.messages.logging.get(row).port === port)
                    return item
            }
            return null
        }

        function test_2_messagesOpenOnTheRememberedTabWithTheReceiversMessages() {
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const page = pages()[0]
            compare(Tabs.swipeView(page).currentIndex, 1)
            compare(Tabs.buttons(page).filter(b => b.current).map(b => b.title), ["Current Messages"])
            verify(page.polling)
            const list = Tabs.content(page, 1)
            tryVerify(() => rowOf(list, "COM1", "GPGGA") !== null, 5000, "the receiver's table is listed")
            verify(list.width > 300 && list.height > 500, "the list fills the tab")
            toolbar.lastActivePage = Enums.LastActivePage.Terminal
            verify(!page.polling)
        }

        function test_3_satellitesOpenOnTheSkyPlotAndFillTheTable() {
            toolbar.lastActivePage = Enums.LastActivePage.Satellites
            const page = pages()[2]
            compare(Tabs.swipeView(page).currentIndex, 1)
            compare(Tabs.labels(page), ["Table", "Skyplot"])
            tryVerify(() => sino.satellites.count > 0, 5000, "the receiver's satellites come in")
            const loader = Tabs.content(page, 0)
            compare(String(loader.source), "qrc:/main/Qml/Sino/Satellites/List.qml")
            const table = Tree.listView(loader.item) || loader.item
            tryVerify(() => table.count === sino.satellites.count && table.count > 0, 5000)
            Tabs.tap(this, page, 0)
            compare(remembered.satellites, 0)
            compare(remembered.receiverParams, 1, "each page keeps its own index")
        }
    }
}
