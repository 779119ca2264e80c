import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The communication panel of a Javad receiver: its eight sections, the two
// layers of activity (the page's model and the open sections' models) and the
// choice lists that open over the whole list.
Item {
    id: root

    width: 480
    height: 1600

    Harness {
        id: h
    }

    // Every update() and every last idle() of the panel's models, in order.
    property var journal: []

    Instantiator {
        model: ["connectivity"].concat(h.sections)

        delegate: Connections {
            required property string modelData

            target: modelData === "connectivity" ? h.connectivity : h.connectivity[modelData]

            function onActivated() { root.journal = root.journal.concat([modelData + ".update"]) }
            function onIdled() { root.journal = root.journal.concat([modelData + ".idle"]) }
        }
    }

    TestCase {
        name: "CommunicationBlock"
        when: windowShown

        function initTestCase() {
            h.connectReceiver(this)
        }

        function init() {
            h.toolbar.lastActivePage = Enums.LastActivePage.Terminal
            root.journal = []
        }

        function test_sectionEntries_data() {
            return [
                { tag: "serial port", index: 0, title: "Serial Port", file: "SerialPort.qml", member: "serialPort", stack: true },
                { tag: "USB", index: 1, title: "USB", file: "Usb.qml", member: "usb", stack: true },
                { tag: "Bluetooth", index: 2, title: "Bluetooth", file: "Bluetooth.qml", member: "bluetooth", stack: true },
                { tag: "TCP", index: 3, title: "TCP", file: "Tcp.qml", member: "tcp", stack: true },
                { tag: "LAN", index: 4, title: "LAN", file: "Lan.qml", member: "lan", stack: false },
                { tag: "WLAN", index: 5, title: "WLAN", file: "Wlan.qml", member: "wlan", stack: true },
                { tag: "server", index: 6, title: "Server", file: "Server.qml", member: "server", stack: true },
                { tag: "client", index: 7, title: "Client", file: "Client.qml", member: "client", stack: true },
            ]
        }

        function test_sectionEntries(data) {
            const block = h.panel(this)
            const entries = h.list(block).model
            compare(entries.length, 8)
            const entry = entries[data.index]
            compare(entry.title, data.title)
            compare(String(entry.source), "qrc:/main/Qml/Javad/ReceiverParams/Communication/" + data.file)
            compare(entry.props.page, Enums.LastActivePage.ReceiverParams)
            verify(entry.props.model === h.connectivity[data.member])
            compare(Object.keys(entry.props).sort(), data.stack ? ["model", "page", "stack"] : ["model", "page"])
            if (data.stack)
                verify(entry.props.stack === block)
            compare(Tree.text(h.titleBar(block, data.index), data.title) !== null, true)
            // The section got what its entry holds.
            const section = h.section(block, data.index)
            verify(section.model === h.connectivity[data.member])
            compare(section.stack === undefined, !data.stack)
        }

        function test_pageAndOpenSectionsFollowThePage() {
            const block = h.panel(this, ["wlan", "client"])
            compare(journal, [])
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            compare(journal.slice().sort(), ["client.update", "connectivity.update", "wlan.update"])

            journal = []
            h.toolbar.lastActivePage = Enums.LastActivePage.Satellites
            compare(journal.slice().sort(), ["client.idle", "connectivity.idle", "wlan.idle"])

            journal = []
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            compare(journal.slice().sort(), ["client.update", "connectivity.update", "wlan.update"])

            // Opening and closing a section drives its model alone.
            journal = []
            mouseClick(h.titleBar(block, 5), 20, h.cell / 2)
            compare(h.connectivity.wlan.expanded, false)
            compare(journal, ["wlan.idle"])
            mouseClick(h.titleBar(block, 1), 20, h.cell / 2)
            compare(h.connectivity.usb.expanded, true)
            compare(journal, ["wlan.idle", "usb.update"])

            // A page that is neither this one nor the previous one changes nothing.
            journal = []
            h.toolbar.lastActivePage = Enums.LastActivePage.Satellites
            h.toolbar.lastActivePage = Enums.LastActivePage.Terminal
            compare(journal.slice().sort(), ["client.idle", "connectivity.idle", "usb.idle"])
        }

        // A page built while its page is shown reads its page and open sections
        // at once; a closed section's values are not read.
        function test_panelCreatedOnItsPageReadsOnlyWhatItShows() {
            h.connectivity.bluetooth.expanded = false
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const before = h.answers("bt.name").length
            const block = h.panel(this, ["lan"])
            compare(journal.slice().sort(), ["connectivity.update", "lan.update"])
            tryVerify(() => h.answers("lan.mtu").length > 0, 20000)
            wait(300)
            compare(h.answers("bt.name").length, before)
            compare(h.connectivity.bluetooth.expanded, false)
        }

        function test_choiceListCoversTheListAndReturnsToIt() {
            const block = h.panel(this, ["serialPort"])
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const baud = h.connectivity.serialPort.baudRate
            tryCompare(baud, "index", 7, 20000) // 115200 from the receiver
            const serial = h.section(block, 0)
            const row = h.row(serial, baud)
            const cell = Tree.find(row, i => i.source !== undefined && i.props !== undefined)
            // A loaded machine may still be laying the page out or moving it in.
            tryCompare(block, "busy", false, 20000)
            waitForItemPolished(row)
            // A loaded machine may still be moving the row as the values come
            // in: the click goes where the cell has stood still for a while.
            let last = ""
            tryVerify(() => {
                const at = cell.mapToItem(null, 0, 0)
                const where = [at.x, at.y, cell.width, cell.height].join()
                const still = where === last
                last = where
                return still
            }, 20000)
            mouseClick(cell, cell.width / 2, cell.height / 2)
            compare(block.depth, 2)
            verify(!h.list(block).visible || block.currentItem !== h.list(block))
            tryVerify(() => block.currentItem && Tree.text(block.currentItem, "57600") !== null, 20000)
            tryCompare(block, "busy", false, 20000)
            const choice = Tree.text(block.currentItem, "57600")
            mouseClick(choice)
            compare(baud.index, 6)
            tryCompare(block, "depth", 1, 20000)
            tryVerify(() => h.answers("sp.baud").indexOf("57600") >= 0, 20000)
            compare(h.connectivity.serialPort.expanded, true)
            verify(block.currentItem === h.list(block))
            compare(h.section(block, 0).expanded, true)
        }

        function test_zz_disconnectingIdlesPageAndSections() {
            h.panel(this, ["tcp"])
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            journal = []
            mainModel.closeCurrentPort()
            tryVerify(() => !mainModel.isConnected(), 20000)
            tryVerify(() => journal.length >= 2, 20000)
            compare(journal.slice().sort(), ["connectivity.idle", "tcp.idle"])
        }
    }
}
