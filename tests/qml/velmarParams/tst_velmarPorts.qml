import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The ports panel: the column header, a bar per port, a row per message with
// its period, and the switches that turn a message or a port off.
Item {
    id: root

    width: 400
    height: 600

    readonly property var programModel: mainModel

    Journal {
        id: recorder
    }

    FakeMain {
        id: device

        realModel: root.programModel
        journal: recorder
    }

    Component {
        id: portsModel

        PortsModel {
            journal: recorder
        }
    }

    TestCase {
        name: "VelmarPorts"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property real cell: mainModel.collection.style.size.height.cell
        property var models: []

        function init() {
            models.forEach(model => model.destroy())
            models = []
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            device.deviceConnected = false
            recorder.clear()
        }

        function makeModel(rows) {
            const model = portsModel.createObject(root)
            rows.forEach(([port, message, period, switched]) => model.append({ port, message, period, switched }))
            models.push(model)
            return model
        }

        function makePanel(model, height) {
            const component = device.component("qrc:/main/Qml/Velmar/ReceiverParams/Ports.qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, root, { width: 360, height: height ?? 600,
                                                                   page: Enums.LastActivePage.ReceiverParams, model: model })
            verify(panel)
            waitForRendering(panel)
            return panel
        }

        function switches(item) {
            return Tree.all(item, i => i.checked !== undefined && i.toggle !== undefined)
        }

        // The row of a message (its delegate), by model row.
        function row(panel, index) {
            return panel.itemAtIndex(index)
        }

        function bar(panel, port) {
            return Tree.find(panel.contentItem, i => i.section === port)
        }

        readonly property var standard: [
            ["COM1", "GGA", "1", false], ["COM1", "RMC", "1", false],
            ["COM2", "1004", "1", true], ["COM2", "1006", "10", true], ["COM2", "1033", "10", false],
            ["BT1", "GGA", "0.5", true],
        ]

        function test_emptyListShowsTheHeaderOnly() {
            const panel = makePanel(makeModel([]))
            const header = panel.headerItem
            verify(header)
            compare(header.height, cell + 8)
            compare(Tree.texts(header), ["Message", "Period, s"])
            compare(switches(header).filter(s => s.visible).length, 0, "its switch only keeps the column's place")
            compare(panel.count, 0)
        }

        function test_barsAndRows() {
            const model = makeModel(standard)
            const panel = makePanel(model)
            compare(Tree.texts(bar(panel, "COM1")), ["COM1"])
            compare(switches(bar(panel, "COM1"))[0].visible, false, "nothing of COM1 can be switched off")
            compare(switches(bar(panel, "COM2"))[0].visible, true)
            compare(switches(bar(panel, "BT1"))[0].visible, true)
            compare(bar(panel, "COM2").color, mainModel.collection.style.color.general.secondary)
            compare(bar(panel, "COM2").height, cell)

            const shown = [0, 1, 2, 3, 4, 5].map(i => row(panel, i))
            compare(shown.map(r => Tree.texts(r).join("|")), ["GGA|1", "RMC|1", "1004|1", "1006|10", "1033|10", "GGA|0.5"])
            compare(shown.map(r => switches(r)[0].visible), [false, false, true, true, false, true])
            shown.forEach(r => compare(r.height, cell))
        }

        // The period column is 30 % of the panel in the header and in every row,
        // with or without a switch; the name takes the rest.
        function test_columnsLineUp() {
            const panel = makePanel(makeModel(standard))
            const periodTitle = Tree.text(panel.headerItem, "Period, s")
            compare(periodTitle.width, panel.width * 0.3)
            const headerX = periodTitle.mapToItem(panel, 0, 0).x
            const messageTitle = Tree.text(panel.headerItem, "Message")
            for (let i = 0; i < 6; ++i) {
                const r = row(panel, i)
                const period = Tree.find(r, item => item.text === r.period)
                const name = Tree.find(r, item => item.text === r.message)
                compare(period.width, panel.width * 0.3)
                compare(period.mapToItem(panel, 0, 0).x, headerX, "row " + i)
                compare(name.x, 4)
                compare(name.x + name.width, period.x - 4)
                compare(name.x, messageTitle.x)
            }
        }

        function test_rowSwitchTurnsItsMessageOffByTheWholeModelsRow() {
            const panel = makePanel(makeModel(standard))
            const secondOfCom2 = row(panel, 3)
            const rowSwitch = switches(secondOfCom2)[0]
            mouseClick(rowSwitch)
            compare(recorder.entries, ["turnOffMsg:3"])
            compare(rowSwitch.checked, false, "off until the model's rows change")
        }

        function test_barSwitchTurnsThePortOff() {
            const panel = makePanel(makeModel(standard))
            const portSwitch = switches(bar(panel, "BT1"))[0]
            mouseClick(portSwitch)
            compare(recorder.entries, ["turnOffPort:BT1"])
        }

        // A bar whose switch was clicked and that shows again never shows it off.
        function test_barShownAgainShowsItsSwitchOn() {
            const rows = []
            for (let i = 0; i < 30; ++i)
                rows.push(["COM1", "M" + i, "1", false])
            rows.push(["COM2", "1004", "1", true], ["COM2", "1006", "1", true])
            const model = makeModel(rows)
            const panel = makePanel(model, 300)
            panel.positionViewAtEnd()
            tryVerify(() => bar(panel, "COM2") && bar(panel, "COM2").visible)
            mouseClick(switches(bar(panel, "COM2"))[0])
            compare(recorder.entries, ["turnOffPort:COM2"])
            verify(!switches(bar(panel, "COM2"))[0].checked)
            panel.positionViewAtBeginning()
            waitForRendering(panel)
            panel.positionViewAtEnd()
            tryVerify(() => bar(panel, "COM2") && bar(panel, "COM2").visible)
            const again = switches(bar(panel, "COM2"))[0]
            verify(again.visible)
            verify(again.checked)
        }

        // The model has switched the port off: its rows stay, none can be
        // switched off any more, and the bar's switch goes; it is on again
        // should the port come back.
        function test_barSwitchFollowsThePortsRows() {
            const model = makeModel(standard)
            const panel = makePanel(model)
            const portSwitch = switches(bar(panel, "COM2"))[0]
            mouseClick(portSwitch)
            model.setProperty(2, "switched", false)
            verify(portSwitch.visible)
            model.setProperty(3, "switched", false)
            verify(!portSwitch.visible)
            verify(portSwitch.checked)
        }

        function test_pollsOnlyOnItsPage() {
            toolbar.lastActivePage = Enums.LastActivePage.Terminal
            device.deviceConnected = true
            makePanel(makeModel(standard))
            compare(recorder.entries, [])
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            compare(recorder.entries, ["ports.update"])
            toolbar.lastActivePage = Enums.LastActivePage.Files
            compare(recorder.entries, ["ports.update", "ports.idle"])
        }
    }
}
