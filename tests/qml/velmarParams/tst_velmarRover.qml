import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Rover section: six mode buttons in two rows of three and the
// receiver's answer in the status line.
Item {
    id: root

    width: 420
    height: 400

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

    Item {
        id: entry

        width: 316
        height: 300
    }

    TestCase {
        name: "VelmarRover"
        when: windowShown

        readonly property var style: mainModel.collection.style
        readonly property var buttons: ["RTCM3", "RTCM", "CMR", "Compass", "Auto", "Generic"]
        property var models: []
        property var model
        property var section

        function init() {
            models.forEach(m => m.destroy())
            model = paramsModel.createObject(root)
            models = [model]
            entry.width = 316
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            device.deviceConnected = false
            const component = device.component("qrc:/main/Qml/Velmar/ReceiverParams/Parameters/Rover.qml")
            compare(component.status, Component.Ready, component.errorString())
            // In the list, the section's parent is the entry's loader, as wide as the section.
            section = createTemporaryObject(component, entry, { width: Qt.binding(() => entry.width),
                                                                page: Enums.LastActivePage.ReceiverParams,
                                                                model: model.rover, stack: null })
            verify(section)
            waitForRendering(section)
            recorder.clear()
        }

        function button(text) {
            return Tree.find(section, i => i.text === text && i.clicked !== undefined)
        }

        function test_twoRowsOfThree_data() {
            return [
                { tag: "316 wide", width: 316 },
                { tag: "460 wide", width: 460 },
            ]
        }

        function test_twoRowsOfThree(data) {
            entry.width = data.width
            const w = (data.width - 16) / 3
            const b = buttons.map(button)
            b.forEach(item => compare(item.width, w, item.text))
            compare([b[0].x, b[1].x, b[2].x], [2, 2 + w + 6, 2 + 2 * (w + 6)])
            compare([b[3].x, b[4].x, b[5].x], [b[0].x, b[1].x, b[2].x])
            compare(b[1].x + w / 2, data.width / 2)
            compare(b[2].x + w, data.width - 2)
            const title = Tree.text(section, "Mode")
            compare(title.y, 12)
            compare(b[0].y, title.y + title.height + 4)
            compare(b[1].y, b[0].y)
            compare(b[2].y, b[0].y)
            compare(b[3].y, b[0].y + b[0].height + 1)
            compare(section.height, b[3].y + b[3].height - 12 + 2 * style.size.margin.bottomAfterEdit)
            if (data.width === 316)
                compare([b[0].x, b[1].x, b[2].x, w], [2, 108, 214, 100])
        }

        function test_eachButtonCallsItsModeOnce() {
            const calls = ["rover.rtcm3", "rover.rtcm", "rover.cmr", "rover.compass", "rover.auto_", "rover.generic"]
            buttons.forEach(text => mouseClick(button(text)))
            compare(recorder.entries, calls, "one call each, no status text")
            recorder.clear()
            mouseClick(button("CMR"))
            mouseClick(button("CMR"))
            compare(recorder.entries, ["rover.cmr", "rover.cmr"])
        }

        function test_answers_data() {
            return [
                { tag: "set", signal: "validSet", text: "message:Rover mode set successfully" },
                { tag: "refused", signal: "errorSet", text: "error:Rover mode not set due to incorrent values" },
                { tag: "unanswered", signal: "errorTimeout",
                  text: "error:Rover mode were not set due to the lack of response from the receiver" },
            ]
        }

        // Also while the section is collapsed and another page is shown.
        function test_answers(data) {
            section.expanded = false
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            model.rover[data.signal]()
            compare(recorder.entries.filter(e => !e.startsWith("rover.")), [data.text])
        }

        function test_noButtonStaysSelected() {
            mouseClick(button("Auto"))
            model.rover.validSet()
            buttons.forEach(text => {
                verify(!button(text).checked, text)
                verify(!button(text).highlighted, text)
                verify(button(text).enabled, text)
            })
        }
    }
}
