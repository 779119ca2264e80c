import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The ports section: one choice model per column serves every row, the row
// clicked takes the choice, a port that is off keeps its modes, and the single
// selection switch names the mode lists.
Item {
    id: root

    width: 500
    height: 700

    readonly property var programModel: mainModel

    FakeSino {
        id: device

        realModel: root.programModel
    }

    component Choice: QtObject {
        required property string tag
        property string name: tag
        property var values: []
        property int index: -1
        signal selected(int index)

        onIndexChanged: device.log(tag + ".index=" + index)
    }

    ListModel {
        id: ports

        property bool expanded: true
        property bool singleSelection: false
        readonly property var rxMode: Choice { tag: "rx"; values: ["NONE", "RTCM3", "CMR", "AUTO"] }
        readonly property var txMode: Choice { tag: "tx"; values: ["NONE", "RTCM3", "CMR", "NMEA"] }
        readonly property var response: Choice { tag: "rsp"; values: ["ON", "OFF"] }

        function setRxMode(row, index) { device.log("setRxMode:" + row + "," + index) }
        function setTxMode(row, index) { device.log("setTxMode:" + row + "," + index) }
        function setResponse(row, index) { device.log("setResponse:" + row + "," + index) }
        function portTurnedOn(row) {
            device.log("portTurnedOn:" + row)
            return get(row).response !== "OFF"
        }
        function update() { device.log("ports.update") }
        function idle() { device.log("ports.idle") }
    }

    Component {
        id: stackComponent

        StackView {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "SinoPorts"
        when: windowShown

        readonly property int params: Enums.LastActivePage.ReceiverParams
        readonly property real cell: programModel.collection.style.size.height.cell
        property var stack: null

        function init() {
            ports.clear()
            ports.singleSelection = false
            for (const [name, rx, tx, rsp] of [["COM1", "AUTO", "NMEA", "ON"], ["COM2", "RTCM3", "RTCM3", "ON"],
                                               ["COM3", "NONE", "NONE", "OFF"]])
                ports.append({ name: name, rxMode: rx, txMode: tx, response: rsp })
            for (const column of [ports.rxMode, ports.txMode, ports.response])
                column.index = -1
            device.toolbar.lastActivePage = params
            device.clear()
        }

        function make(width) {
            stack = createTemporaryObject(stackComponent, root, width ? { width: width } : {})
            const component = device.component("qrc:/main/Qml/Sino/Messages/Parameters/Ports.qml")
            compare(component.status, Component.Ready, component.errorString())
            const section = createTemporaryObject(component, root, { page: params, model: ports, stack: stack, width: width || 480 })
            stack.push(section)
            waitForRendering(section)
            device.clear()
            return section
        }

        function table(section) {
            return Tree.listView(section)
        }

        // The receive-mode, transmit-mode and response cells of a row.
        function cells(section, row) {
            const item = table(section).itemAtIndex(row)
            return item.children.filter(i => i.props !== undefined && i.stack !== undefined)
        }

        function choose(text) {
            tryCompare(stack, "busy", false)
            mouseClick(Tree.text(stack.currentItem, text))
            tryCompare(stack, "depth", 1)
        }

        function test_aChoiceGoesToTheClickedRow_data() {
            const setters = ["setRxMode", "setTxMode", "setResponse"]
            const columns = [["rx", "CMR", 2], ["tx", "NONE", 0], ["rsp", "OFF", 1]]
            const marked = [[3, 3, 0], [1, 1, 0]] // each row's value in its column's choices
            const out = []
            for (const row of [0, 1])
                for (let c = 0; c < 3; ++c)
                    out.push({ tag: "row " + row + ", " + columns[c][0], row: row, column: c, pick: columns[c][1],
                               marked: marked[row][c], calls: [setters[c] + ":" + row + "," + columns[c][2]] })
            return out
        }

        function test_aChoiceGoesToTheClickedRow(data) {
            const section = make()
            const column = [ports.rxMode, ports.txMode, ports.response][data.column]
            mouseClick(cells(section, data.row)[data.column])
            compare(column.index, data.marked, "the list opens on the row's own value")
            compare(table(section).currentIndex, data.row)
            compare(stack.depth, 2)
            compare(stack.currentItem.name, ["RxMode", "TxMode", "Response"][data.column])
            device.clear()
            choose(data.pick)
            compare(device.calls.filter(c => c.startsWith("set")), data.calls, "every row listens; only the clicked one acts")
        }

        function test_theMarkedEntryWritesNothing() {
            const section = make()
            mouseClick(cells(section, 1)[0])
            device.clear()
            choose("RTCM3")
            compare(device.calls, [])
        }

        function test_aValueOutsideTheChoicesMarksNothing() {
            ports.setProperty(0, "rxMode", "ANY")
            const section = make()
            mouseClick(cells(section, 0)[0])
            compare(ports.rxMode.index, -1)
            device.clear()
            choose("NONE")
            compare(device.calls, ["rx.index=0", "setRxMode:0,0"])
        }

        function test_aPortThatIsOffKeepsItsModes() {
            const section = make()
            const [rx, tx, rsp] = cells(section, 2)
            compare(rx.opacity, 0.3)
            compare(tx.opacity, 0.3)
            verify(!rx.enabled && !tx.enabled)
            compare(rsp.opacity, 1)
            mouseClick(rx)
            mouseClick(tx)
            compare(stack.depth, 1)
            compare(device.calls, [], "neither the row's nor the cell's click area reacts")

            mouseClick(rsp)
            compare(stack.depth, 2)
            choose("ON")
            compare(device.calls, ["rsp.index=0", "rsp.index=1", "rsp.index=0", "setResponse:2,0"].slice(1))
            device.clear()
            ports.setProperty(2, "response", "ON") // the model's answer
            compare(device.calls, ["portTurnedOn:2"])
            verify(rx.enabled)
            compare(rx.opacity, 1)
        }

        function test_aFirstEmptyResponseLeavesTheModesOn() {
            ports.setProperty(2, "response", "")
            const section = make()
            verify(cells(section, 2)[0].enabled)
            verify(!device.calls.includes("portTurnedOn:2"))
        }

        function test_singleSelectionNamesBothModeLists() {
            const section = make()
            const header = table(section).headerItem
            for (const [single, rxName, txName] of [[true, "RxMode / TxMode", "RxMode / TxMode"], [false, "RxMode", "TxMode"]]) {
                ports.singleSelection = single
                mouseClick(cells(section, 0)[0])
                tryCompare(stack, "busy", false)
                compare(stack.currentItem.name, rxName)
                stack.pop(null)
                tryCompare(stack, "busy", false)
                mouseClick(cells(section, 1)[1])
                tryCompare(stack, "busy", false)
                compare(stack.currentItem.name, txName)
                stack.pop(null)
                tryCompare(stack, "busy", false)
                compare(Tree.texts(header), ["Port", "RxMode", "TxMode", "Response"])
            }
        }

        function test_theSwitchWritesOncePerToggle() {
            const section = make()
            const row = Tree.find(section, i => i.model === ports && i.children.length === 2 && i.stack === undefined
                                          && i.contentItem === undefined)
            const sw = Tree.find(row, i => i.checked !== undefined && i.toggle !== undefined)
            compare(Tree.texts(row), ["Single selection for both Rx/Tx modes"])
            let writes = 0
            const count = () => ++writes
            ports.singleSelectionChanged.connect(count)
            mouseClick(sw)
            verify(ports.singleSelection)
            compare(writes, 1)
            ports.singleSelection = false // the model's own change
            verify(!sw.checked)
            compare(writes, 2, "moving the switch writes nothing back")
            ports.singleSelectionChanged.disconnect(count)
            compare(row.y, table(section).height + 2)
            compare(row.height, cell)
            compare(row.width, section.width)
        }

        // The columns keep their shares where the widest texts fit them; in a
        // narrower section every name, choice and title still shows whole, and
        // a section narrower than that scrolls the table sideways below its
        // rows rather than squeeze a column.
        function test_layoutOfTheTable_data() {
            return [{ tag: "three ports", rows: 3, width: 640, shares: true, sideways: false },
                    { tag: "three ports, narrow", rows: 3, width: 300, shares: false, sideways: false },
                    { tag: "three ports, too narrow", rows: 3, width: 200, shares: false, sideways: true },
                    { tag: "no port", rows: 0, width: 640, shares: true, sideways: false }]
        }

        function test_layoutOfTheTable(data) {
            while (ports.count > data.rows)
                ports.remove(0)
            const section = make(data.width)
            compare(section.width, data.width)
            const list = table(section)
            const view = Tree.find(section, i => i.pad !== undefined && i.columns !== undefined)
            // The sideways indicator stands below the rows, over none of them,
            // in a room the list keeps after its last row.
            const below = data.sideways ? view.ScrollIndicator.horizontal.height : 0
            if (data.sideways)
                verify(below > 0)
            compare(list.contentHeight, (data.rows + 1) * cell + below, "the header alone when there is no port")
            compare(view.contentWidth > view.width, data.sideways, "scrolls sideways")
            compare(view.interactive, data.sideways)
            compare(view.height, list.contentHeight)
            if (data.sideways) {
                const last = list.itemAtIndex(data.rows - 1)
                verify(view.ScrollIndicator.horizontal.mapToItem(view, 0, 0).y >= last.mapToItem(view, 0, last.height).y,
                       "below the last row")
            }
            compare(section.height, view.height + 2 + cell + 3 * programModel.collection.style.size.margin.bottomInsideGroup)
            if (data.rows === 0)
                return
            const W = section.width
            const [rx, tx, rsp] = cells(section, 0)
            if (data.shares) {
                fuzzyCompare(rx.x, 2 + 0.1 * W + 2, 0.01)
                fuzzyCompare(tx.x, rx.x + 0.37 * W + 2, 0.01)
                fuzzyCompare(rsp.width, 0.16 * W - 10, 0.01)
            }
            fuzzyCompare(rsp.x + rsp.width, (data.sideways ? view.contentWidth : W) - 2, 0.01)
            const titles = list.headerItem.children
            fuzzyCompare(titles[1].x, rx.x, 0.01)
            fuzzyCompare(titles[2].x, tx.x, 0.01)
            fuzzyCompare(titles[3].x - view.pad, rsp.x, 0.01)
            for (let r = 0; r < data.rows; ++r) {
                for (const text of Tree.all(list.itemAtIndex(r), i => i.truncated !== undefined && i.visible && i.text !== ""))
                    verify(!text.truncated && text.lineCount === 1, text.text + " in " + text.width)
            }
            for (const title of titles)
                verify(!title.truncated && title.lineCount <= title.text.split(/\s+/).length, title.text + " in " + title.width)
        }

        // A refresh of the table while a choice list is open may move rows: a
        // port appears above, or the rows are given anew. The choice still goes
        // to the port that was clicked.
        function test_aRefreshWhileChoosingKeepsThePort_data() {
            return [{ tag: "a row inserted", anew: false }, { tag: "the rows given anew", anew: true }]
        }

        function test_aRefreshWhileChoosingKeepsThePort(data) {
            const section = make()
            mouseClick(cells(section, 1)[0]) // COM2
            const rows = [{ name: "USB", rxMode: "AUTO", txMode: "NMEA", response: "ON" }]
            if (data.anew) {
                for (let r = 0; r < ports.count; ++r) {
                    const p = ports.get(r)
                    rows.push({ name: p.name, rxMode: p.rxMode, txMode: p.txMode, response: p.response })
                }
                ports.clear()
                rows.forEach(r => ports.append(r))
            } else {
                ports.insert(0, rows[0])
            }
            device.clear()
            choose("CMR")
            compare(device.calls.filter(c => c.startsWith("set")), ["setRxMode:2,2"])
        }
    }
}
