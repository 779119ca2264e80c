import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "../velmarParams" as Velmar

// The left column of the Javad receiver-parameter page: the measurement rows,
// and the data-link list with its column widths, header tool tips and rows.
Item {
    id: root

    readonly property var programModel: mainModel

    width: 1000
    height: 700

    Velmar.Journal {
        id: recorder
    }

    Velmar.FakeMain {
        id: device

        realModel: root.programModel
        journal: recorder
    }

    Component {
        id: javadComponent

        FakeJavad {
            journal: recorder
        }
    }

    TestCase {
        name: "JavadMeasDataLink"
        when: windowShown

        readonly property real cell: mainModel.collection.style.size.height.cell
        readonly property int page: Enums.LastActivePage.ReceiverParams
        property var models: []

        function init() {
            models.forEach(model => model.destroy())
            models = []
            mainModel.collection.mainToolbar.lastActivePage = page
            device.deviceConnected = false
            recorder.clear()
            mouseMove(root, 990, 690)
        }

        function makeJavad() {
            const javad = javadComponent.createObject(root)
            models.push(javad)
            return javad
        }

        function make(url, props) {
            const component = device.component("qrc:/main/Qml/Javad/ReceiverParams/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, root, props)
            verify(item, url)
            return item
        }

        function makeTable(javad, width, height) {
            const table = make("DataLink.qml", { page: page, model: javad.dataLink, width: width, height: height ?? 400 })
            Tree.listView(table).forceLayout()
            return table
        }

        function makeList(javad, width, height) {
            return Tree.listView(makeTable(javad, width, height))
        }

        function test_measurementRows() {
            const javad = makeJavad()
            const meas = javad.meas
            const doc = make("Meas.qml", { page: page, model: meas, width: 400 })
            const rows = [
                [meas.position.latitude, 0.5], [meas.position.longitude, 0.5], [meas.position.altitude, 0.5],
                [meas.position.solution, 0.5], [meas.rms.hrms, 0.3], [meas.rms.vrms, 0.3], [meas.velocity.value, 0.3],
                [meas.dop.pdop, 0.5], [meas.dop.hdop, 0.5], [meas.dop.vdop, 0.5], [meas.time.value, 0.5], [meas.date.value, 0.5],
            ]
            rows.forEach(([param, share], at) => {
                const row = Tree.find(doc, i => i.param === param)
                verify(row, param.name)
                compare(row.y, at * cell, param.name)
                compare(row.width, 400, param.name)
                compare(row.height, cell, param.name)
                compare(row.widthValue, 400 * share, param.name)
                verify(Tree.text(row, param.name), param.name)
            })
            compare(doc.height, 12 * cell)
        }

        // Where every column's widest word fits its share, the columns share
        // the row in nine units and the list does not scroll sideways;
        // narrower, each keeps its least width (a port or a number whole, a
        // space from its neighbours) and the list scrolls sideways.
        function test_columnWidths_data() {
            return [
                { tag: "wide", width: 900, shares: true },
                { tag: "narrow", width: 250, shares: false },
            ]
        }

        function test_columnWidths(data) {
            const javad = makeJavad()
            javad.addLink("/dev/ser/c")
            const table = makeTable(javad, data.width)
            const list = Tree.listView(table)
            const widths = [table.widthPort, table.widthDecoder, table.widthRefStation, table.widthTime, table.widthGood,
                            table.widthBad, table.widthQuality, table.widthLatency, table.widthPeriod]
            compare(table.heightCell, cell - 6)
            if (data.shares) {
                // The whole row of a list its rows fit, less the port's 2 px.
                compare(list.indicatorRoom, 0)
                const row = data.width - 2
                fuzzyCompare(table.widthCell, row / 9, 1e-9)
                widths.forEach((w, i) => fuzzyCompare(w, [1.2, 1.7, 0.9, 0.8, 1.2, 0.7, 0.9, 0.8, 0.8][i] * row / 9, 1e-9))
                compare(table.contentWidth, data.width)
            } else {
                verify(table.contentWidth > data.width, "the list scrolls sideways")
                compare(list.width, data.width, "the list keeps the width it is given")
                compare(list.rowWidth + list.indicatorRoom, table.contentWidth, "the rows span the content")
                widths.forEach((w, i) => verify(w >= table.columns.least[i] - 1e-9, w + " holds " + table.columns.least[i]))
            }
            verify(table.clip)

            // Header and row cells stand at the same places, the port 2 px in,
            // each next one at the end of the one before; the last ends at the
            // row's end.
            const header = list.headerItem
            verify(header)
            compare(header.width, list.rowWidth)
            compare(header.height, cell - 6)
            const row = list.itemAtIndex(0)
            verify(row)
            compare(row.height, cell - 6)
            const cellsOf = item => item.children.filter(c => c.text !== undefined)
            const edges = [2]
            widths.forEach(w => edges.push(edges[edges.length - 1] + w))
            for (const item of [header, row]) {
                const cells = cellsOf(item)
                compare(cells.length, 9)
                cells.forEach((c, i) => {
                    fuzzyCompare(c.x, edges[i], 1e-6)
                    fuzzyCompare(c.width, widths[i], 1e-6)
                })
            }
            fuzzyCompare(edges[9], list.rowWidth, 1e-6)
            compare(cellsOf(row).map(c => c.text), ["/dev/ser/c", "RTCM 3.x", "1021", "0.4", "120", "1", "99", "0.21", "1"])
            compare(cellsOf(header).map(c => c.text), ["Port", "Type", "Base", "ET", "RM", "CM", "LQ", "LT", "OP"])
            // No value but the decoder's name takes two lines, nor is one cut
            // short; no title either.
            for (const c of cellsOf(row).concat(cellsOf(header))) {
                verify(!c.truncated, c.text + " in " + c.width)
                if (c.text !== "RTCM 3.x")
                    compare(c.lineCount, 1, c.text + " in " + c.width)
            }
            // The port reads from the left, the others from their middle.
            compare(cellsOf(row)[0].horizontalAlignment, Text.AlignLeft)
            compare(cellsOf(row)[1].horizontalAlignment, Text.AlignHCenter)
        }

        function test_rowsFollowTheModel() {
            const javad = makeJavad()
            const list = makeList(javad, 900)
            compare(list.count, 0)
            javad.addLink("/dev/ser/c")
            javad.addLink("/dev/tcp/a")
            compare(list.count, 2)
            javad.dataLink.setProperty(1, "good", "121")
            javad.dataLink.setProperty(1, "latency", "")
            list.forceLayout()
            const texts = list.itemAtIndex(1).children.filter(c => c.text !== undefined).map(c => c.text)
            compare(texts, ["/dev/tcp/a", "RTCM 3.x", "1021", "0.4", "121", "1", "99", "", "1"])
            javad.dataLink.remove(0)
            compare(list.count, 1)
        }

        // The header is the list's first line: it scrolls away with the rows.
        function test_manyLinksScrollWithTheHeader() {
            const javad = makeJavad()
            for (let i = 0; i < 30; ++i)
                javad.addLink("/dev/ser/" + i)
            const list = makeList(javad, 900, 200)
            verify(list.contentHeight > list.height)
            const before = list.headerItem.mapToItem(list, 0, 0).y
            list.contentY += 3 * (cell - 6)
            compare(list.headerItem.mapToItem(list, 0, 0).y, before - 3 * (cell - 6))
        }

        function test_headerToolTips_data() {
            return [
                { tag: "ET", header: "Elapsed Time, sec (ET)", body: "time elapsed since receiving last message" },
                { tag: "RM", header: "Received Messages (RM)", body: "" },
                { tag: "CM", header: "Corrupt Messages (CM)", body: "" },
                { tag: "LQ", header: "Link Quality, % (LQ)", body: "" },
                { tag: "LT", header: "Link Latency, sec (LT)", body: "" },
                { tag: "OP", header: "Output Period, sec (OP)",
                  body: "output period of corrections being received from reference station" },
                { tag: "Type", header: "", body: "" },
                { tag: "Base", header: "", body: "" },
                { tag: "Port", header: null, body: null },
            ]
        }

        function test_headerToolTips(data) {
            const javad = makeJavad()
            const list = makeList(javad, 900)
            const title = Tree.find(list.headerItem, i => i.text === data.tag)
            verify(title)
            const area = Tree.find(title, i => i.hoverEnabled !== undefined && i.header !== undefined)
            if (data.header === null) {
                verify(!area, "the port title has no tool tip")
                return
            }
            compare(area.header, data.header)
            compare(area.body, data.body)
            const tip = area.data.find(d => d.delay !== undefined)
            compare(tip.delay, 1000)
            mouseMove(title, title.width / 2, title.height / 2)
            if (data.header === "") {
                wait(1300)
                verify(!tip.visible, "no texts, no tool tip")
                return
            }
            tryVerify(() => tip.opened, 2000)
            const shown = Tree.all(tip.contentItem, i => i.text !== undefined && i.height > 0).map(i => [i.text, i.font.bold])
            compare(shown, data.body === "" ? [[data.header, true]] : [[data.header, true], [data.body, false]])
        }
    }
}
