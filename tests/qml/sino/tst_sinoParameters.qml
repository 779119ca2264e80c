import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Sino parameter list and its message-set section.
Item {
    id: root

    width: 420
    height: 700

    readonly property var programModel: mainModel

    FakeSino {
        id: device

        realModel: root.programModel
    }

    component Choice: QtObject {
        required property string tag
        property string name: "model's own name"
        property var values: []
        property int index: 0
        signal selected(int index)

        onSelected: index => device.log(tag + ".selected:" + index)
    }

    QtObject {
        id: collection

        property bool expanded: true
        readonly property var port: Choice { tag: "port"; values: ["COM1", "COM2"] }
        readonly property var type: Choice { tag: "type"; values: ["NMEA", "RTCM3"] }
        readonly property var trigger: Choice { tag: "trigger"; values: ["ONTIME"] }
        readonly property var period: Choice { tag: "period"; values: ["1", "5"] }
        readonly property var offset: Choice { tag: "offset"; values: ["0"] }
        readonly property QtObject names: ListModel {
            property var selectedItems: []

            function select(row) { device.log("names.select:" + row) }
            function unselectAll() { device.log("names.unselectAll") }
        }

        function update() { device.log("collection.update") }
        function idle() { device.log("collection.idle") }
    }

    QtObject {
        id: messages

        function update() { device.log("messages.update") }
        function send() { device.log("messages.send") }
    }

    Component {
        id: stackComponent

        StackView {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "SinoParameters"
        when: windowShown

        readonly property int params: Enums.LastActivePage.ReceiverParams
        readonly property real cell: programModel.collection.style.size.height.cell

        function init() {
            device.deviceConnected = false
            device.toolbar.lastActivePage = params
            collection.names.selectedItems = []
            device.clear()
        }

        function make(url, props) {
            const component = device.component(url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, root, props)
            verify(object, url)
            return object
        }

        function messageSet() {
            const stack = createTemporaryObject(stackComponent, root)
            const section = make("qrc:/main/Qml/Sino/Messages/Parameters/MessageSet.qml", {
                page: params, model: collection, stack: stack, modelMessages: messages, width: 400
            })
            stack.push(section)
            return section
        }

        function test_fourSectionsInTheirOrder() {
            const list = make("qrc:/main/Qml/Sino/Messages/Parameters.qml", {
                page: params, modelSino: device.sino, width: 400, height: 600
            })
            verify(list.clip)
            verify(list.modelParameters === device.sino.parameters)
            verify(list.modelMessages === device.sino.messages)
            const sections = list.initialItem.model
            compare(sections.map(s => s.title), ["Message Set", "Ports", "Base", "Raw Data"])
            compare(sections.map(s => s.source.replace("qrc:/main/Qml/Sino/Messages/Parameters/", "")),
                    ["MessageSet.qml", "Ports.qml", "Base.qml", "RawData.qml"])
            const models = [device.sino.messages.collection, device.sino.parameters.ports,
                            device.sino.parameters.base, device.sino.parameters.rawData]
            sections.forEach((s, i) => {
                compare(s.props.page, params)
                verify(s.props.model === models[i], s.title)
                verify(s.props.stack === list, s.title)
            })
            verify(sections[0].props.modelMessages === device.sino.messages)
            verify(sections[1].props.modelMessages === undefined)
            verify(sections[2].props.modelMessages === device.sino.messages)
            verify(sections[3].props.modelMessages === device.sino.messages)
        }

        function test_rowsCarryTheirOwnNames() {
            const section = messageSet()
            const names = Tree.all(section, i => i.model !== undefined && i.stack !== undefined && i.name !== undefined
                                             && i.widthName !== undefined).map(r => r.name)
            compare(names, ["Port", "Type", "Trigger", "Period, s", "Offset, s"])
        }

        function test_sendShowsWithASelection() {
            const section = messageSet()
            const send = Tree.find(section, i => i.text === "Send")
            verify(!send.visible)
            compare(section.height, 6 * cell)
            verify(section.lastChild !== send)

            collection.names.selectedItems = ["GPGGA"]
            verify(send.visible)
            compare(section.height, 6 * cell + 10 + send.height)
            compare(send.y, 6 * cell + 10)
            compare(send.x + send.width / 2, section.width / 2)
            compare(send.width, section.width / 2)

            mouseClick(send)
            compare(device.calls, ["messages.send"])
            collection.names.selectedItems = []
            compare(section.height, 6 * cell)
        }

        function test_aChoiceListCoversTheListAndGoesBack() {
            const section = messageSet()
            const stack = section.StackView.view
            const cells = Tree.all(section, i => i.props !== undefined && i.source !== undefined && i.value !== undefined)
            mouseClick(cells[1]) // Type
            compare(stack.depth, 2)
            tryCompare(stack, "busy", false)
            compare(stack.currentItem.name, "Type")
            mouseClick(Tree.text(stack.currentItem, "RTCM3"))
            tryCompare(stack, "depth", 1)
            compare(collection.type.index, 1)
            compare(device.calls, ["type.selected:1"])
            collection.type.index = 0
        }
    }
}
