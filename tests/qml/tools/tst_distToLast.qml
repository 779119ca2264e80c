import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../components2" as Fakes
import "../shared/Tree.js" as Tree

// The distance-to-last section over a model that records its calls: the
// buttons, the results and their format, what is locked while it runs, its
// height, the timeout, its end, and the section protocol around it.
Item {
    id: root

    width: 700
    height: 800

    readonly property var programModel: mainModel

    Fakes.Journal {
        id: recorder
    }

    Fakes.FakeDevice {
        id: device

        realModel: root.programModel
    }

    Component {
        id: modelComponent

        FakeDistToLast {
            journal: recorder
        }
    }

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: Item {
            id: page
        }
    }

    SignalSpy {
        id: errors

        target: device.mainModel
        signalName: "error"
    }

    TestCase {
        id: test

        name: "DistToLast"
        when: windowShown

        readonly property var toolbar: root.programModel.collection.mainToolbar
        property var model: null
        property var section: null
        property var sections: []

        function init() {
            toolbar.lastActivePage = Enums.LastActivePage.Tools
            device.deviceConnected = false
            errors.clear()
            model = createTemporaryObject(modelComponent, root)
            section = makeSection(model)
            recorder.clear()
        }

        function cleanup() {
            sections.forEach(s => s.destroy())
            sections = []
            wait(0)
        }

        function makeSection(forModel) {
            const component = device.component("qrc:/main/Qml/Tools/DistToLast.qml")
            compare(component.status, Component.Ready, component.errorString())
            const made = component.createObject(page, { page: Enums.LastActivePage.Tools, model: forModel,
                                                        stack: stack, width: 600 })
            verify(made)
            sections.push(made)
            return made
        }

        function button(label) {
            return Tree.find(section, i => i.text === label && i.clicked !== undefined)
        }

        function results() {
            return Tree.find(section, i => i.active !== undefined && i.lastChild !== undefined && i !== section)
        }

        function editor() {
            return Tree.find(section, i => i.model === test.model.position)
        }

        function bottomOf(item) {
            return item.mapToItem(section, 0, item.height).y
        }

        function test_layoutWhileStopped() {
            const autoPos = button("AutoPos")
            const launcher = button("Start")
            verify(autoPos && launcher)
            compare(autoPos.width, 200)
            compare(launcher.width, 200)
            compare(autoPos.x + autoPos.width / 2, 300 - 150)
            compare(launcher.x + launcher.width / 2, 300 + 150)
            compare(bottomOf(autoPos) - autoPos.height, bottomOf(editor()) + 10)
            compare(launcher.y + launcher.height / 2, autoPos.y + autoPos.height / 2)
            verify(!results().visible)
            compare(section.height, bottomOf(launcher))
            verify(editor().enabled && autoPos.enabled && launcher.enabled)
        }

        function test_runningShowsResultsAndLocksTheReference() {
            mouseClick(button("AutoPos"))
            compare(recorder.entries, ["autoPos"])
            mouseClick(button("Start"))
            compare(recorder.entries, ["autoPos", "startProcess"])

            const process = results()
            verify(process.visible)
            compare(process.y, bottomOf(button("AutoPos")) + 14)
            compare(section.height, bottomOf(process))
            const launcher = button("Stop")
            verify(launcher && launcher.enabled)
            verify(!button("AutoPos").enabled)
            verify(!editor().enabled)

            // A locked editor takes no typing, and AutoPos no click.
            const degree = Tree.find(editor(), i => i.validator !== undefined && i.text === "0")
            verify(degree)
            mouseClick(degree)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_Return)
            compare(model.position.writes, [])
            mouseClick(button("AutoPos"))
            compare(recorder.entries, ["autoPos", "startProcess"])

            mouseClick(launcher)
            compare(recorder.entries, ["autoPos", "startProcess", "stopProcess"])
            verify(!process.visible)
            compare(section.height, bottomOf(button("Start")))
            verify(editor().enabled && button("AutoPos").enabled)
        }

        function test_resultFormats_data() {
            return [
                { tag: "zero", d2: 0, d3: 0, az: "—", sol: "RTK fixed", texts: ["0.0000", "0.0000", "—", "RTK fixed"] },
                { tag: "rounded to four decimals", d2: 12.345678, d3: 12.34564, az: "45.1015", sol: "RTK float",
                  texts: ["12.3457", "12.3456", "45.1015", "RTK float"] },
                { tag: "azimuth as the model gives it", d2: 636215.3171570, d3: 635945.25, az: 320.5, sol: "DGNSS",
                  texts: ["636215.3172", "635945.2500", "320.5", "DGNSS"] },
            ]
        }

        function test_resultFormats(data) {
            model.process.dist2d = data.d2
            model.process.dist3d = data.d3
            model.process.azimuth = data.az
            model.process.solution = data.sol
            model.process.active = true
            const shown = Tree.texts(results())
            compare(shown, ["Distance 2D, m", data.texts[0], "Distance 3D, m", data.texts[1], "Azimuth, \u00B0",
                            data.texts[2], "Solution", data.texts[3]])
            // Name and value bold, the value column half the width.
            const value = Tree.text(results(), data.texts[0])
            verify(value.font.bold)
            compare(value.width, 300)
        }

        function test_resultsGoWhenTheModelStops() {
            model.process.active = true
            verify(results().visible)
            model.process.active = false
            verify(!results().visible)
            compare(section.height, bottomOf(button("Start")))
            compare(recorder.entries, [])
        }

        function test_timeoutIsReportedOnce() {
            mouseClick(button("Start"))
            recorder.clear()
            model.interruptedByTimeout()
            compare(errors.count, 1)
            compare(errors.signalArguments[0][0], "Interrupted by timeout")
            compare(recorder.entries, ["stopProcess"])
            verify(!results().visible)
        }

        function test_destructionStopsTheProcess_data() {
            return [{ tag: "running", active: true }, { tag: "stopped", active: false }]
        }

        function test_destructionStopsTheProcess(data) {
            model.process.active = data.active
            sections = []
            section.destroy()
            wait(0)
            compare(recorder.entries, ["stopProcess"])
        }

        function test_closingTheSectionIdlesButDoesNotStop() {
            device.connectDevice()
            compare(recorder.entries, ["update"]) // open, on its page, connected
            mouseClick(button("Start"))
            section.expanded = false
            compare(model.expanded, false)
            compare(recorder.entries, ["update", "startProcess", "idle"])
            verify(model.process.active)
            section.expanded = true
            compare(recorder.entries, ["update", "startProcess", "idle", "update"])
            device.disconnectDevice()
            compare(recorder.entries, ["update", "startProcess", "idle", "update", "idle"])
        }
    }
}
