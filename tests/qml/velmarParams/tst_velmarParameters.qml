import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The list of parameter sections: its nine entries, the idling it adds when
// the page is left, the Messages section and the three status lists.
Item {
    id: root

    width: 420
    height: 900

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
        id: paramsModel

        FakeParams {
            journal: recorder
        }
    }

    TestCase {
        name: "VelmarParameters"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property real cell: mainModel.collection.style.size.height.cell
        readonly property var order: ["messages", "refStation", "rover", "bluetooth", "serialPort", "tcp", "satellites",
                                      "battery", "antenna"]
        property var models: []

        function init() {
            models.forEach(model => model.destroy())
            models = []
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            device.deviceConnected = false
            recorder.clear()
        }

        function makeModel(expanded) {
            const model = paramsModel.createObject(root)
            ;(expanded ?? []).forEach(name => model[name].expanded = true)
            models.push(model)
            return model
        }

        function makeList(model, height) {
            const component = device.component("qrc:/main/Qml/Velmar/ReceiverParams/Parameters.qml")
            compare(component.status, Component.Ready, component.errorString())
            const list = createTemporaryObject(component, root, { width: 400, height: height ?? 900,
                                                                  page: Enums.LastActivePage.ReceiverParams, model: model })
            verify(list)
            tryVerify(() => list.currentItem && list.currentItem.itemAtIndex(0) !== null)
            return list
        }

        function entries(list) {
            return list.currentItem
        }

        function section(list, index) {
            const entry = entries(list).itemAtIndex(index)
            return entry ? Tree.find(entry, item => item.activePage !== undefined && item.expanded !== undefined) : null
        }

        function makeSection(name, model) {
            const url = "qrc:/main/Qml/Velmar/ReceiverParams/Parameters/" + name + ".qml"
            const component = device.component(url)
            compare(component.status, Component.Ready, component.errorString())
            const props = { width: 400, page: Enums.LastActivePage.ReceiverParams, model: model }
            if (name === "Messages")
                props.stack = null // no drill-down page is opened here
            const section = createTemporaryObject(component, root, props)
            verify(section)
            return section
        }

        function test_nineSectionsInOrder() {
            const model = makeModel(["rover", "battery"])
            const list = makeList(model)
            const view = entries(list)
            compare(view.count, 9)
            const titles = []
            for (let i = 0; i < 9; ++i)
                titles.push(view.model[i].title)
            compare(titles, ["Messages", "Reference Station", "Rover", "Bluetooth", "Serial Port", "Tcp", "Satellites",
                             "Battery", "Antenna"])
            for (let i = 0; i < 9; ++i) {
                const props = view.model[i].props
                // The reference station's fake is a plain object, handed down as a copy.
                if (order[i] === "refStation")
                    verify(props.model.id === model.refStationId)
                else
                    verify(props.model === model[order[i]], order[i])
                compare(props.page, Enums.LastActivePage.ReceiverParams)
                // Only the first three open drill-down pages, in the list's own stack.
                compare(props.stack === list, i < 3, order[i])
                compare(props.stack !== undefined, i < 3, order[i])
                verify(view.model[i].source.toString().endsWith(
                           "/Parameters/" + order[i].charAt(0).toUpperCase() + order[i].slice(1) + ".qml"), order[i])
            }
            tryVerify(() => section(list, 8) !== null)
            for (let i = 0; i < 9; ++i)
                compare(section(list, i).expanded, order[i] === "rover" || order[i] === "battery", order[i])
        }

        // Leaving the page stops the battery and TCP readings through their
        // models, on top of what their sections do themselves.
        function test_leavingThePageIdlesBatteryAndTcp_data() {
            return [
                { tag: "both expanded and shown", expanded: ["battery", "tcp"], height: 900, connected: true,
                  idled: ["battery.idle", "battery.idle", "tcp.idle", "tcp.idle"] },
                { tag: "battery expanded, scrolled away", expanded: ["battery"], height: 40, connected: true,
                  idled: ["battery.idle"] },
                { tag: "tcp collapsed", expanded: ["battery"], height: 900, connected: true,
                  idled: ["battery.idle", "battery.idle"] },
                { tag: "both collapsed", expanded: [], height: 900, connected: true, idled: [] },
                { tag: "disconnected", expanded: ["battery", "tcp"], height: 900, connected: false, idled: [] },
            ]
        }

        function test_leavingThePageIdlesBatteryAndTcp(data) {
            device.deviceConnected = data.connected
            const list = makeList(makeModel(data.expanded), data.height)
            if (data.height < 100)
                verify(entries(list).itemAtIndex(7) === null, "the battery section has no document")
            recorder.clear()
            toolbar.lastActivePage = Enums.LastActivePage.Terminal
            compare(recorder.entries.filter(e => e.startsWith("battery") || e.startsWith("tcp")).sort(), data.idled)
            // Coming back, only the section documents that exist ask again.
            recorder.clear()
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const expected = data.connected && data.height > 100 ? data.expanded.map(name => name + ".update") : []
            compare(recorder.entries.sort(), expected.sort())
        }

        function test_messagesSendShowsWithAChoiceAndSends() {
            const model = makeModel()
            const messages = makeSection("Messages", model.messages)
            compare(Tree.texts(messages).slice(0, 2), ["Port", "COM2"])
            verify(Tree.text(messages, "Period, s"))
            const send = Tree.byText(messages, "Send")
            verify(send)
            verify(!send.visible)
            compare(messages.height, 3 * cell)

            model.messages.names.select(0)
            verify(send.visible)
            compare(messages.height, 3 * cell + 10 + send.height)
            compare(send.width, messages.width / 2)
            compare(send.x, (messages.width - send.width) / 2)
            mouseClick(send)
            compare(recorder.entries, ["messages.send"])

            model.messages.names.unselectAll()
            verify(!send.visible)
            compare(messages.height, 3 * cell)
        }

        function test_statusLists_data() {
            return [
                { tag: "serial port", doc: "SerialPort", model: "serialPort", title: "Ports", rows: ["COM1: 115200 8N1", "COM2: 38400 8N1"] },
                { tag: "tcp", doc: "Tcp", model: "tcp", title: "Ports", rows: ["TCP1 :8001 in use", "TCP2 :8002 listening"] },
                { tag: "satellites", doc: "Satellites", model: "satellites", title: "RTCM MSM Mask", rows: ["GPS: L1C L2W"] },
            ]
        }

        function test_statusLists(data) {
            const model = makeModel()
            const section = makeSection(data.doc, model[data.model])
            const list = Tree.listView(section)
            verify(list)
            compare(list.headerItem.height, cell)
            compare(list.headerItem.color, mainModel.collection.style.color.general.secondary)
            compare(Tree.texts(list.headerItem), [data.title])
            tryCompare(list, "count", data.rows.length)
            compare(list.height, (data.rows.length + 1) * cell + 4)
            compare(section.height, list.height)
            for (let i = 0; i < data.rows.length; ++i) {
                compare(Tree.texts(list.itemAtIndex(i)), [data.rows[i]])
                compare(list.itemAtIndex(i).height, cell)
            }
        }

        function test_tcpPortInUseStandsOut() {
            const model = makeModel()
            const list = Tree.listView(makeSection("Tcp", model.tcp))
            tryCompare(list, "count", 2)
            const used = Tree.text(list.itemAtIndex(0), "TCP1 :8001 in use")
            const free = Tree.text(list.itemAtIndex(1), "TCP2 :8002 listening")
            verify(used.font.bold)
            compare(used.fontShift, 1)
            verify(!free.font.bold)
            compare(free.fontShift, 0)
            model.tcp.ports.setProperty(0, "active", false)
            verify(!used.font.bold)
            compare(used.fontShift, 0)
        }

        function test_longMaskListShowsEveryRow() {
            const model = makeModel()
            const rows = []
            for (let i = 0; i < 40; ++i)
                rows.push({ info: "Signal " + i })
            model.satellites.rtm.fill(rows)
            const section = makeSection("Satellites", model.satellites)
            const list = Tree.listView(section)
            tryCompare(list, "height", 41 * cell + 4)
            compare(section.height, list.height)
            verify(list.itemAtIndex(39) !== null, "the last row is made")
        }

        function test_emptyStatusListShowsItsTitleAlone() {
            const model = makeModel()
            model.serialPort.ports.clear()
            const list = Tree.listView(makeSection("SerialPort", model.serialPort))
            compare(list.count, 0)
            compare(list.height, cell + 4)
            compare(Tree.texts(list), ["Ports"])
        }
    }
}
