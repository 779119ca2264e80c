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
        readonly property var offered: ["rtcm3_base", "rtcm3_msm4", "radio_rtcm3"]
        property var profiles: offered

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
            profile.profiles = profile.offered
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

        function cleanup() {
            programModel.collection.language.selectLanguage(0)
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

        // The page of profiles is as wide as its names need at the least:
        // the walk of the window finds none of them unmeasured, and at that
        // width each shows whole on its one line at its own size, beside the
        // scroll indicator, not under it, the title whole above them.
        function test_theLeastWidthShowsEveryNameWhole_data() {
            return [{ tag: "English", language: 0 }, { tag: "Russian", language: 1 }]
        }

        function test_theLeastWidthShowsEveryNameWhole(data) {
            programModel.collection.language.selectLanguage(data.language)
            profile.profiles = ["rtcm3_base", "rtcm3_msm4", "radio_rtcm3", "raw_1hz", "raw_5hz", "raw_bluetooth"]
            profile.fileName = "raw_bluetooth"
            const section = make()
            const chooser = openChooser(section)
            const page = stack.currentItem
            compare(page.name, data.language === 1 ? "Профили" : "Profiles")
            compare(page.unmeasured, [], "every name the page shows is measured")
            const bar = Tree.find(page, i => i.isTop !== undefined)
            verify(page.leastWidth >= chooser.leastWidth + page.leftPadding + page.rightPadding)
            verify(page.leastWidth > bar.leastWidth + page.leftPadding + page.rightPadding,
                   "the names need more than the title")
            // Few rows in sight: the indicator shows and takes its gutter.
            stack.height = 7 * cell
            stack.width = page.leastWidth
            tryCompare(page, "width", stack.width)
            const indicator = chooser.ScrollIndicator.vertical
            tryVerify(() => indicator.gutter > 0, 5000, "the list holds more than it shows")
            const title = Tree.text(page, page.name)
            waitForRendering(page)
            verify(!title.truncated, title.text + " is cut short")
            for (let i = 0; i < profile.profiles.length; ++i) {
                chooser.positionViewAtIndex(i, ListView.Contain)
                tryVerify(() => chooser.itemAtIndex(i) !== null, 5000, "row " + i)
                const row = chooser.itemAtIndex(i)
                const name = Tree.text(row, profile.profiles[i])
                verify(name, profile.profiles[i] + " shows in its row")
                waitForRendering(name)
                verify(!name.truncated, name.text + " is cut short in " + name.width + " px")
                compare(name.lineCount, 1, name.text)
                verify(name.implicitWidth <= name.width, name.text + " needs " + name.implicitWidth + " px of " + name.width)
                compare(name.fontSizeMode, Text.FixedSize, name.text + " keeps its size")
                // Not set smaller to fit: the size drawn is the nearest whole
                // pixel to its own, a fitted one a pixel or more below.
                verify(name.fontInfo.pointSize > name.font.pointSize - 0.4,
                       name.text + " is set in " + name.fontInfo.pointSize + " pt, not " + name.font.pointSize)
                verify(name.contentWidth <= name.width + 0.5, name.text + " is " + name.contentWidth + " px in " + name.width)
                const right = name.mapToItem(chooser, name.width, 0).x
                verify(right <= indicator.x + 0.5, name.text + " runs under the indicator")
            }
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
