import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The message-profile block and the Raw Data section around it: the chooser
// marks the open profile and opens the one clicked, the send button sends and
// asks the messages again, and the elevation cut-off goes to the model.
Item {
    id: root

    width: 500
    height: 800

    readonly property var programModel: mainModel

    FakeSino {
        id: device

        realModel: root.programModel
    }

    ListModel {
        id: profile

        property string fileName: ""
        property var profiles: ["rtcm3_base", "rtcm3_msm4", "radio_rtcm3"]

        function open(name) { device.log("open:" + name) }
        function send() { device.log("send") }
    }

    QtObject {
        id: messages

        function update() { device.log("messages.update") }
    }

    QtObject {
        id: rawData

        property bool expanded: true
        readonly property QtObject elevationMask: QtObject {
            property string name: "Elevation cut-off"
            property var value: 10

            onValueChanged: device.log("elevationMask=" + value)
        }
        readonly property var profile: profile

        function update() {}
        function idle() {}
    }

    Component {
        id: stackComponent

        StackView {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "SinoProfile"
        when: windowShown

        readonly property int params: Enums.LastActivePage.ReceiverParams
        readonly property real cell: programModel.collection.style.size.height.cell
        property var stack: null

        function init() {
            profile.clear()
            profile.fileName = ""
            rawData.elevationMask.value = 10
            device.toolbar.lastActivePage = params
            device.clear()
        }

        function addRow(name) {
            profile.append({ port: "COM2", name: name, trigger: "ONTIME", period: "1", offset: "0" })
        }

        function make() {
            stack = createTemporaryObject(stackComponent, root)
            const component = device.component("qrc:/main/Qml/Sino/Messages/Parameters/RawData.qml")
            compare(component.status, Component.Ready, component.errorString())
            const section = createTemporaryObject(component, root, {
                page: params, model: rawData, modelMessages: messages, stack: stack, width: 480
            })
            stack.push(section)
            waitForRendering(section)
            device.clear()
            return section
        }

        function button(section, name) {
            return Tree.find(section, i => i.objectName === name)
        }

        function openChooser(section) {
            mouseClick(button(section, "openProfile"))
            tryCompare(stack, "busy", false)
            compare(stack.depth, 2)
            return Tree.listView(stack.currentItem)
        }

        function marked(chooser) {
            const out = []
            for (let row = 0; row < chooser.count; ++row)
                if (Qt.colorEqual(chooser.itemAtIndex(row).color, programModel.collection.style.color.general.secondary))
                    out.push(row)
            return out
        }

        function test_sendShowsWhileTheProfileHasMessages() {
            const section = make()
            const send = button(section, "sendProfile")
            const name = Tree.find(section, i => i.font !== undefined && i.font.capitalization === Font.AllUppercase)
            const span = [name.x, name.width]
            verify(!send.visible)
            compare(Tree.listView(section).count, 0)
            addRow("RTCM1005")
            tryVerify(() => send.visible)
            compare([name.x, name.width], span, "the name keeps its span")
            profile.clear()
            tryVerify(() => !send.visible)
        }

        function test_sendAsksTheMessagesAgain() {
            addRow("RTCM1005")
            const section = make()
            mouseClick(button(section, "sendProfile"))
            compare(device.calls, ["send", "messages.update"])
        }

        function test_theChooserMarksTheOpenProfile_data() {
            return [
                { tag: "the third", fileName: "radio_rtcm3", marked: [2] },
                { tag: "none open", fileName: "", marked: [] },
                { tag: "not offered", fileName: "raw_1hz", marked: [] },
                { tag: "other letter case", fileName: "RTCM3_BASE", marked: [] },
            ]
        }

        function test_theChooserMarksTheOpenProfile(data) {
            profile.fileName = data.fileName
            const section = make()
            const chooser = openChooser(section)
            compare(stack.currentItem.name, "Profiles")
            compare(chooser.count, 3)
            compare(marked(chooser), data.marked)
            compare(chooser.currentIndex, data.marked.length ? data.marked[0] : -1)
        }

        function test_aClickOpensThatProfileAndCloses_data() {
            return [{ tag: "another", row: 0 }, { tag: "the marked one", row: 1 }]
        }

        function test_aClickOpensThatProfileAndCloses(data) {
            profile.fileName = "rtcm3_msm4"
            const section = make()
            const chooser = openChooser(section)
            mouseClick(chooser.itemAtIndex(data.row))
            compare(device.calls, ["open:" + profile.profiles[data.row]])
            tryCompare(stack, "depth", 1)
        }

        function test_escapeLeavesWithoutOpening() {
            const section = make()
            openChooser(section)
            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 1)
            compare(device.calls, [])
        }

        function test_theFileNameShowsInCapitals() {
            profile.fileName = "rtcm3_base"
            const section = make()
            const name = Tree.find(section, i => i.font !== undefined && i.font.capitalization === Font.AllUppercase)
            compare(name.text, "rtcm3_base", "display only")
            compare(name.font.bold, true)
        }

        function test_hoverSwapsTheImage() {
            const section = make()
            const open = button(section, "openProfile")
            const image = Tree.find(open, i => i.sourceSize !== undefined)
            compare(String(image.source), "qrc:/assets/openU.svg")
            mouseMove(open, open.width / 2, open.height / 2)
            tryCompare(image, "source", "qrc:/assets/openF.svg")
            mouseMove(section, 1, section.height - 1)
            tryCompare(image, "source", "qrc:/assets/openU.svg")
        }

        function test_layoutOfTheSection() {
            const section = make()
            const common = Tree.find(section, i => i.model === rawData && i !== section)
            const block = Tree.find(section, i => i.model === profile && i.modelMessages !== undefined)
            compare(common.y, 0)
            fuzzyCompare(common.height, 2.2 * cell, 0.01)
            compare(block.y, common.height + 10)
            const inside = programModel.collection.style.size.margin.bottomInsideGroup
            compare(section.height, block.y + block.height + 3 * inside)
            addRow("RTCM1005")
            addRow("RTCM1004")
            tryCompare(Tree.listView(block), "height", 3 * cell)
            compare(section.height, common.height + 10 + block.height + 3 * inside)
        }

        function test_theElevationCutOffIsWrittenOnCommit() {
            const section = make()
            const row = Tree.find(section, i => i.param !== undefined && i.valueValidator !== undefined)
            compare(row.param.name, "Elevation cut-off, \u00B0")
            const field = Tree.find(row, i => i.echoMode !== undefined)
            compare(field.text, "10")
            field.forceActiveFocus()
            field.selectAll()
            keyClick("2")
            keyClick("5")
            compare(device.calls, [], "nothing before the commit")
            keyClick(Qt.Key_Return)
            compare(device.calls, ["elevationMask=25"])
            rawData.elevationMask.value = 12 // the model's answer
            compare(field.text, "12")
        }
    }
}
