import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "../javad" as Javad
import "../javadParams" as JavadParams
import "../sino" as Sino
import "../velmarParams" as Velmar

// The families' tables, each made as its caller makes it: by its URL, given
// only the inputs its caller gives. A list is a list its caller can move and
// mark; the option table is an item holding its heads over its rows; each
// lays out its rows in the size it is given.
Item {
    id: root

    readonly property var standIn: mainModel

    width: 900
    height: 700

    Velmar.Journal {
        id: journal
    }

    Velmar.FakeMain {
        id: params

        realModel: root.standIn
        journal: journal
    }

    JavadParams.FakeJavad {
        id: javadParams

        journal: journal
    }

    Javad.FakeJavad {
        id: javad

        realModel: root.standIn
    }

    Sino.FakeSino {
        id: sino

        realModel: root.standIn
    }

    component Choice: QtObject {
        property var values: []
        property int index: -1
        signal selected(int index)
    }

    ListModel {
        id: ports

        property bool singleSelection: false
        readonly property var rxMode: Choice { values: ["NONE", "RTCM3", "CMR", "AUTO"] }
        readonly property var txMode: Choice { values: ["NONE", "RTCM3", "CMR", "NMEA"] }
        readonly property var response: Choice { values: ["ON", "OFF"] }

        function setRxMode(row, index) {}
        function setTxMode(row, index) {}
        function setResponse(row, index) {}
        function portTurnedOn(row) { return true }
    }

    ListModel {
        id: messages

        function turnOffMessage(row) {}
        function turnOffAll() {}
    }

    ListModel {
        id: profile
    }

    Velmar.PortsModel {
        id: velmarPorts

        journal: journal
    }

    ListModel {
        id: currentFile
    }

    StackView {
        id: stack
    }

    // Where each table is made: a holder of the size its caller gives it.
    Component {
        id: holderComponent

        Item {
            width: 800
            height: 500
        }
    }

    TestCase {
        name: "FamilyTableRoots"
        when: windowShown

        function initTestCase() {
            javadParams.dataLink.clear()
            for (const port of ["/dev/ser/a", "/dev/ser/b", "/dev/ser/c"])
                javadParams.addLink(port)
            javad.fill(javad.oaf, [
                { name: "GPS L1/L2/L5", current: "1", purchased: "1", leased: "0", date: "" },
                { name: "Galileo E1/E5", current: "1", purchased: "0", leased: "1", date: "2027-06-30" },
                { name: "RTK Rover", current: "1", purchased: "1", leased: "0", date: "" },
            ])
            javad.fill(javad.files, [
                { name: "log0302a", size: "2.37 MB", date: "2026-03-02 08:12", bytes: 2480123 },
                { name: "base0305a", size: "15.00 MB", date: "2026-03-05 06:00", bytes: 15728640 },
                { name: "log0309a", size: "716.80 kB", date: "2026-03-09 10:41", bytes: 734003 },
            ])
            for (const [name, rx, tx, rsp] of [["COM1", "AUTO", "NMEA", "ON"], ["COM2", "RTCM3", "RTCM3", "ON"],
                                               ["COM3", "NONE", "NONE", "OFF"]])
                ports.append({ name: name, rxMode: rx, txMode: tx, response: rsp })
            for (const [port, name] of [["COM1", "GPGGA"], ["COM1", "GPRMC"], ["COM2", "RTCM1005"]])
                messages.append({ port: port, name: name, type: "NMEA", trigger: "ONTIME", period: "1", offset: "0" })
            for (const name of ["RTCM1004", "RTCM1006", "RTCM1033"])
                profile.append({ port: "COM2", name: name, trigger: "ONTIME", period: "1", offset: "0" })
            javad.fill(javad.records, [
                { slot: "A", file: "log0312a", size: "17.24 kB", active: true },
                { slot: "B", file: "", size: "", active: false },
                { slot: "C", file: "base0312c", size: "1.02 MB", active: true },
            ])
            for (const [port, message, period] of [["COM1", "GGA", "1"], ["COM1", "RMC", "0.5"], ["USB", "PVT", "10"]])
                velmarPorts.append({ port: port, message: message, period: period, switched: true })
            for (const [name, time, size] of [["VR_20261217_0802.vmr", "2026-12-17 08:02:11", "2.4 MB"],
                                              ["VR_20261217_0915.vmr", "2026-12-17 09:15:40", "812 kB"],
                                              ["VR_20261217_1030.vmr", "2026-12-17 10:30:05", "12 kB"]])
                currentFile.append({ name: name, createTime: time, size: size })
        }

        // Each document with the inputs its caller gives it, the model it is
        // given, and the root it is.
        function test_aTableIsItsCallersRoot_data() {
            const page = Enums.LastActivePage.ReceiverParams
            const menu = Enums.LastActivePage.Menu
            const documents = "qrc:/main/Qml/"
            return [
                { tag: "data links", maker: params, root: "list", header: true, rows: 3,
                  url: documents + "Javad/ReceiverParams/DataLink.qml",
                  props: () => ({ page: page, model: javadParams.dataLink }) },
                { tag: "current messages", maker: sino, root: "list", header: true, rows: 3,
                  url: documents + "Sino/Messages/Logging.qml", props: () => ({ model: messages }) },
                { tag: "profile's messages", maker: sino, root: "list", header: true, rows: 3,
                  url: documents + "Sino/Messages/Components/Profile/List.qml", props: () => ({ model: profile }) },
                { tag: "ports", maker: sino, root: "list", header: true, rows: 3,
                  url: documents + "Sino/Messages/Parameters/Ports/List.qml",
                  props: () => ({ model: ports, stack: stack }) },
                { tag: "log files", maker: javad, root: "list", header: false, rows: 3,
                  url: documents + "Javad/Logfiles/ListPanel/List.qml",
                  props: () => ({ modelLogfile: javad.logfile, widthName: 240, widthDate: 204 }) },
                { tag: "log files' heads", maker: javad, root: "heads", rows: 0,
                  url: documents + "Javad/Logfiles/ListPanel/Header.qml",
                  props: () => ({ widthName: 240, widthDate: 204 }) },
                { tag: "recording slots", maker: javad, root: "list", header: true, rows: 3, fills: true,
                  url: documents + "Javad/Logfiles/Slots.qml", props: () => ({ modelLogfile: javad.logfile }) },
                { tag: "velmar ports", maker: params, root: "list", header: true, rows: 3,
                  url: documents + "Velmar/ReceiverParams/Ports.qml",
                  props: () => ({ page: page, model: velmarPorts }) },
                { tag: "current file", maker: params, root: "list", header: true, rows: 3,
                  url: documents + "Velmar/Files/Current/List.qml", props: () => ({ model: currentFile }) },
                { tag: "current file's heads", maker: params, root: "cells", rows: 0,
                  url: documents + "Velmar/Files/Current/Header.qml",
                  props: () => ({ modelStyle: root.standIn.collection.style, widthCell: (800 - 200 - 8) / 3 }) },
                { tag: "options", maker: javad, root: "options", rows: 3,
                  url: documents + "Javad/Menu/Oaf.qml", props: () => ({ page: menu, model: javad.oaf }) },
            ]
        }

        function test_aTableIsItsCallersRoot(data) {
            failOnWarning(/Binding loop|Required property/)
            const holder = createTemporaryObject(holderComponent, root)
            const component = data.maker.component(data.url)
            compare(component.status, Component.Ready, component.errorString())
            const made = component.createObject(holder, data.props())
            verify(made, data.url)
            // Sized as a list in a panel is: its caller sets the width, and
            // the height of a list that does not fit its rows; the holder is
            // larger, and the table takes none of it.
            // A list that fills its caller's item takes that item's size.
            const heads = data.root === "heads" || data.root === "cells"
            if (!data.fills)
                made.width = holder.width - 200
            if (made.fitsRows !== true && !heads && !data.fills)
                made.height = holder.height - 100
            if (data.root === "cells")
                made.height = 40
            waitForRendering(made)
            compare(made.width, data.fills ? holder.width : holder.width - 200, "the table keeps the width it is given")
            if (made.fitsRows !== true && !heads)
                compare(made.height, data.fills ? holder.height : holder.height - 100, "and the height")
            if (data.root === "list")
                verifyList(made, data)
            else if (data.root === "heads")
                verifyHeads(made)
            else if (data.root === "cells")
                verifyCells(made)
            else
                verifyOptions(made)
            made.destroy()
        }

        function verifyList(list, data) {
            verify(list instanceof ListView, "a list")
            tryCompare(list, "count", data.rows)
            tryVerify(() => list.itemAtIndex(data.rows - 1) !== null)
            for (let i = 0; i < data.rows; ++i) {
                const row = list.itemAtIndex(i)
                verify(row.width > 0 && row.height > 0, "row " + i + " laid out")
                verify(row.width <= Math.max(list.width, list.contentWidth) + 0.5, "row " + i + " within the content")
            }
            // Its header is its own, above its first row.
            compare(list.headerItem !== null, data.header)
            if (data.header)
                verify(list.headerItem.y + list.headerItem.height <= list.itemAtIndex(0).y + 0.5)
            // Its caller marks a row and moves the view to it.
            list.currentIndex = data.rows - 1
            compare(list.currentIndex, data.rows - 1)
            const inView = item => item.y >= list.contentY - 0.5
                                   && item.y + item.height <= list.contentY + list.height + 0.5
            // A list that fills its caller's item is made shorter by that item.
            const shortened = data.fills ? list.parent : list
            shortened.height = 2 * list.itemAtIndex(0).height
            list.positionViewAtIndex(data.rows - 1, ListView.Beginning)
            const last = list.itemAtIndex(data.rows - 1)
            verify(last && inView(last), "moved to the last row")
            verify(list.contentY > 0)
            list.positionViewAtIndex(0, ListView.Beginning)
            verify(inView(list.itemAtIndex(0)), "back at the first row")
        }

        function verifyHeads(heads) {
            verify(heads instanceof Rectangle, "a rectangle")
            verify(!(heads instanceof ListView))
            verify(heads.height > 0)
            const cells = heads.children.filter(i => i.index !== undefined && i.text !== undefined)
            compare(cells.map(c => c.text), ["Name", "Size", "Date"])
            compare(cells[0].x, 2)
            compare(cells[0].width, 240)
            compare(cells[2].width, 204)
            compare(cells[2].x + cells[2].width, heads.width - 2)
            compare(cells[1].x, 2 + 240 + 2)
            compare(cells[1].x + cells[1].width, cells[2].x - 2)
        }

        // Three columns of the width given, 2 px from the edges and from each other.
        function verifyCells(heads) {
            verify(heads instanceof Rectangle, "a rectangle")
            verify(!(heads instanceof ListView))
            const cells = heads.children.filter(i => i.text !== undefined)
            compare(cells.map(c => c.text), ["Name", "Created (UTC)", "Size"])
            const c = heads.widthCell
            for (let i = 0; i < 3; ++i) {
                fuzzyCompare(cells[i].x, 2 + i * (c + 2), 1e-9)
                fuzzyCompare(cells[i].width, c, 1e-9)
            }
            fuzzyCompare(cells[2].x + cells[2].width, heads.width - 2, 1e-9)
        }

        function verifyOptions(table) {
            verify(!(table instanceof Flickable), "an item, not a list or a view around one")
            compare(table.marginHor, 2)
            fuzzyCompare(table.widthCell, (table.width - 2 * (javad.oaf.columns + 1)) / javad.oaf.columns, 1e-9)
            const header = Tree.find(table, i => i instanceof Rectangle && i.widthCell !== undefined
                                                 && i.model === javad.oaf)
            const list = Tree.find(table, i => i instanceof ListView && i.widthCell !== undefined)
            verify(header, "its heads")
            verify(list, "its rows")
            compare(header.widthCell, table.widthCell)
            compare(list.widthCell, table.widthCell)
            // The heads at the top, the rows below them, both as wide as it.
            compare(header.mapToItem(table, 0, 0).y, 0)
            fuzzyCompare(list.mapToItem(table, 0, 0).y, header.height, 0.5)
            compare(list.width, table.width)
            fuzzyCompare(list.y + list.height, table.height, 0.5)
            tryCompare(list, "count", 3)
            tryVerify(() => list.itemAtIndex(2) !== null)
            for (let i = 0; i < 3; ++i)
                verify(list.itemAtIndex(i).height > 0)
        }
    }
}
