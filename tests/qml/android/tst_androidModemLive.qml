import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "PhoneTabs.js" as Tabs

// The phone's modem page set over a network link to the simulated modem:
// each page shows on its toolbar page, the ADC readings keep moving while the
// parameters or the tools show, and a section opened in the parameters tab
// reads the modem's values.
Item {
    id: root

    // Popups parent to the window's content item, as in the main window.
    readonly property Item contentItem: stage

    width: 412
    height: 800

    property var pageSet: null
    property string traffic: ""

    Item {
        id: stage

        anchors.fill: parent
    }

    Connections {
        target: mainModel

        function onResponsedRawData(text) { root.traffic += text }
    }

    SignalSpy { id: connectedSpy; target: mainModel; signalName: "connected" }

    TestCase {
        name: "AndroidModemLive"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property var modem: mainModel.collection.receiver.velmarModem

        function initTestCase() {
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.velmarModem)
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            verify(mainModel.isVelmarModem())
            const component = Qt.createComponent("qrc:/main/Qml/Android/VelmarModem.qml")
            compare(component.status, Component.Ready, component.errorString())
            pageSet = component.createObject(stage)
            verify(pageSet)
        }

        function cleanupTestCase() {
            modem.params.uhf.expanded = false
            pageSet.destroy()
            mainModel.closeCurrentPort()
        }

        function pages() {
            return pageSet.children.filter(i => i.page !== undefined)
        }

        function test_1_eachPageShowsOnItsToolbarPage_data() {
            return [
                { tag: "parameters", at: Enums.LastActivePage.ReceiverParams, shown: 0 },
                { tag: "terminal", at: Enums.LastActivePage.Terminal, shown: 1 },
                { tag: "tools", at: Enums.LastActivePage.Tools, shown: 2 },
                { tag: "connect", at: Enums.LastActivePage.Connect, shown: -1 },
            ]
        }

        function test_1_eachPageShowsOnItsToolbarPage(data) {
            toolbar.lastActivePage = data.at
            const all = pages()
            compare(all.map(p => p.page), [Enums.LastActivePage.ReceiverParams, Enums.LastActivePage.Terminal,
                                          Enums.LastActivePage.Tools])
            compare(all.map(p => p.visible), [0, 1, 2].map(n => n === data.shown))
            for (const p of all) {
                compare(p.width, stage.width)
                compare(p.height, stage.height)
            }
            // The terminal is the desktop one, with the modem's "+++".
            verify(Tree.byText(all[1], "+++"))
            compare(Tabs.labels(all[0]), ["Information", "Parameters", "Changes"])
            compare(Tabs.labels(all[2]), ["Additional"])
            verify(Tree.byText(all[2], "Reset Modem"))
        }

        function rssiShown() {
            const adc = Tabs.content(pages()[0], 0)
            const row = Tree.find(adc, i => i.param === modem.params.adc.rssi)
            verify(row)
            const value = Tree.find(row, i => i.text === String(modem.params.adc.rssi.value) && i.text !== "")
            return value ? value.text : ""
        }

        // What nothing refreshed before: the readings move while the
        // parameters show, and go on moving on the tools page.
        function test_2_adcReadingsMoveWhileThePagesShow() {
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            tryVerify(() => rssiShown() !== "", 5000, "the RSSI is read and shown")
            const first = rssiShown()
            tryVerify(() => rssiShown() !== "" && rssiShown() !== first, 5000, "the RSSI moves on the phone")
            toolbar.lastActivePage = Enums.LastActivePage.Tools
            wait(100) // an answer already on its way
            traffic = ""
            tryVerify(() => traffic.indexOf("!VAL,adc.rssi,") >= 0, 20000, "still read while the tools show")
        }

        function test_3_anOpenSectionReadsTheModem() {
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const page = pages()[0]
            Tabs.tap(this, page, 1)
            compare(mainModel.collection.pages.receiverParams, 1)
            const block = Tabs.content(page, 1)
            tryVerify(() => Tree.byText(block, "UHF") !== null)
            traffic = ""
            mouseClick(Tree.byText(block, "UHF"))
            tryCompare(modem.params.uhf, "expanded", true)
            tryVerify(() => traffic.indexOf("!VAL,uhf.rx,438.125") >= 0, 20000)
            tryVerify(() => Tree.find(block, i => i.text === "438.125" && i.visible) !== null, 5000,
                      "the RX frequency shows")
        }
    }
}
