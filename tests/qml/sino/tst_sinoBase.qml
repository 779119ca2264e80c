import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "qrc:/main/Qml/Components/Least.js" as Least

// The Base section: the coordinate fields hand every keystroke to the model as
// text, show what the model reports without writing it back, and the fix
// buttons call their methods.
Item {
    id: root

    width: 500
    height: 800

    readonly property var programModel: mainModel

    FakeSino {
        id: device

        realModel: root.programModel
    }

    component Direction: QtObject {
        required property string tag
        property string name: "Direction"
        property var values: []
        property int index: 0

        function selected(index) { device.log(tag + ".direction.selected:" + index) }
        onIndexChanged: device.log(tag + ".direction=" + index)
    }

    component Coordinate: QtObject {
        required property string tag
        property string degrees: ""
        property string minutes: ""
        property string seconds: ""
        required property var direction

        onDegreesChanged: device.log(tag + ".degrees=" + degrees)
        onMinutesChanged: device.log(tag + ".minutes=" + minutes)
        onSecondsChanged: device.log(tag + ".seconds=" + seconds)
    }

    QtObject {
        id: position

        property string height: ""
        readonly property var latitude: Coordinate { tag: "lat"; direction: Direction { tag: "lat"; values: ["N", "S"] } }
        readonly property var longitude: Coordinate { tag: "lon"; direction: Direction { tag: "lon"; values: ["E", "W"] } }

        function setFixPosition() { device.log("setFixPosition") }
        function setFixAuto() { device.log("setFixAuto") }
        function setRefAutoSetup(on) { device.log("setRefAutoSetup:" + on) }

        onHeightChanged: device.log("height=" + height)
    }

    ListModel {
        id: profile

        property string fileName: ""
        property var profiles: []

        function open(name) {}
        function send() {}
    }

    QtObject {
        id: base

        property bool expanded: true
        readonly property var position: position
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
        name: "SinoBase"
        when: windowShown

        readonly property int params: Enums.LastActivePage.ReceiverParams
        readonly property real cell: programModel.collection.style.size.height.cell
        property var stack: null

        function init() {
            for (const c of [position.latitude, position.longitude]) {
                c.degrees = ""
                c.minutes = ""
                c.seconds = ""
                c.direction.index = 0
            }
            position.height = ""
            profile.clear()
            device.toolbar.lastActivePage = params
            device.clear()
        }

        function make() {
            stack = createTemporaryObject(stackComponent, root)
            const component = device.component("qrc:/main/Qml/Sino/Messages/Parameters/Base.qml")
            compare(component.status, Component.Ready, component.errorString())
            const section = createTemporaryObject(component, root, {
                page: params, model: base, modelMessages: null, stack: stack, width: 480
            })
            stack.push(section)
            waitForRendering(section)
            device.clear()
            return section
        }

        // The text fields of the latitude row, the longitude row and the height row.
        function fields(section) {
            return Tree.all(section, i => i.echoMode !== undefined && i.inputMask !== undefined)
        }

        function field(section, name) {
            const [latSec, latMin, latDeg, lonSec, lonMin, lonDeg, height] = fields(section)
            return { latDeg, latMin, latSec, lonDeg, lonMin, lonSec, height }[name]
        }

        function type(item, keys) {
            item.forceActiveFocus()
            for (const key of keys) {
                if (key === "\b")
                    keyClick(Qt.Key_Backspace)
                else
                    keyClick(key)
            }
        }

        function test_everyKeystrokeIsWrittenAsText_data() {
            return [
                { tag: "degrees", field: "latDeg", keys: ["4", "5"], calls: ["lat.degrees=4", "lat.degrees=45"] },
                { tag: "latitude degrees take two digits", field: "latDeg", keys: ["9", "5", "1"],
                  calls: ["lat.degrees=9", "lat.degrees=95"] },
                { tag: "longitude degrees take three", field: "lonDeg", keys: ["1", "7", "9", "2"],
                  calls: ["lon.degrees=1", "lon.degrees=17", "lon.degrees=179"] },
                { tag: "minutes, 75 as typed", field: "latMin", keys: ["7", "5", "6"],
                  calls: ["lat.minutes=7", "lat.minutes=75"] },
                { tag: "no letters", field: "latMin", keys: ["a", "-", "3"], calls: ["lat.minutes=3"] },
                { tag: "deleting writes the shorter text", field: "latDeg", keys: ["4", "5", "\b", "\b"],
                  calls: ["lat.degrees=4", "lat.degrees=45", "lat.degrees=4", "lat.degrees="] },
                { tag: "letters in the height", field: "height", keys: ["1", "a"], calls: ["height=1", "height=1a"] },
            ]
        }

        function test_everyKeystrokeIsWrittenAsText(data) {
            const section = make()
            type(field(section, data.field), data.keys)
            compare(device.calls, data.calls)
        }

        function test_secondsTakeTheMasksPlaces() {
            const section = make()
            const seconds = field(section, "latSec")
            compare(seconds.text, ".", "an empty field holds the point")
            seconds.forceActiveFocus()
            seconds.cursorPosition = 0
            type(seconds, ["1", "2", "3", "4", "5", "6"])
            compare(seconds.text, "12.345")
            compare(position.latitude.seconds, "12.345")
            compare(device.calls[0], "lat.seconds=1.")
            seconds.selectAll()
            keyClick(Qt.Key_Delete)
            compare(position.latitude.seconds, ".")
        }

        // After "Fix Auto" the model replaces even what the operator typed with
        // the receiver's own position: that is shown and never written back,
        // and a value with more places than the mask is kept whole in the model.
        // (A mere re-read leaves typed members alone: the model's own rule.)
        function test_reportedValuesAreShownNotWritten() {
            const section = make()
            type(field(section, "latDeg"), ["4"])
            field(section, "latSec").forceActiveFocus()
            field(section, "latSec").cursorPosition = 0
            type(field(section, "latSec"), ["1"])
            device.clear()
            mouseClick(Tree.byText(section, "Fix Auto"))
            position.latitude.degrees = "31"
            position.latitude.minutes = "13"
            position.latitude.seconds = "12.34567"
            position.height = "12.800"
            compare(device.calls, ["setFixAuto", "lat.degrees=31", "lat.minutes=13", "lat.seconds=12.34567", "height=12.800"])
            compare(field(section, "latDeg").text, "31")
            compare(field(section, "latMin").text, "13")
            compare(field(section, "latSec").text, "12.345")
            compare(field(section, "height").text, "12.800")
            wait(50)
            compare(position.latitude.seconds, "12.34567")
            compare(device.calls.length, 5, "nothing went back")
        }

        function test_aHemisphereChoiceTouchesOnlyTheDirection() {
            const section = make()
            position.latitude.degrees = "31"
            device.clear()
            const cell = Tree.find(section, i => i.model === position.latitude.direction && i.props !== undefined)
            compare(cell.width, 35)
            mouseClick(cell)
            tryCompare(stack, "busy", false)
            mouseClick(Tree.text(stack.currentItem, "S"))
            tryCompare(stack, "depth", 1)
            compare(device.calls, ["lat.direction=1", "lat.direction.selected:1"])
            compare(field(section, "latDeg").text, "31")
        }

        function test_buttonsCallTheirMethods() {
            const section = make()
            const press = [["Fix Position", "setFixPosition"], ["Fix Auto", "setFixAuto"],
                           ["RefAutoSetup\nON", "setRefAutoSetup:true"], ["RefAutoSetup\nOFF", "setRefAutoSetup:false"]]
            for (const [text, call] of press) {
                device.clear()
                mouseClick(Tree.byText(section, text))
                compare(device.calls, [call], text)
            }
        }

        function test_layoutOfTheBlock() {
            const section = make()
            const block = Tree.find(section, i => i.model === position && i.stack !== undefined && i.height > 0)
            compare(block.y, -4)
            fuzzyCompare(block.height, 5.7 * cell + 14, 0.01)
            const coordinates = Tree.find(block, i => i.model === position && i !== block)
            compare(coordinates.height, 3 * cell + 6)
            fuzzyCompare(coordinates.width, block.width * 0.65, 0.01)
            compare(coordinates.x, 2)
            const fix = Tree.byText(block, "Fix Position")
            fuzzyCompare(fix.width, block.width * 0.3, 0.01)
            compare(fix.height, 1.5 * cell)
            compare(fix.x + fix.width, block.width - 2)
            compare(fix.y, coordinates.y + 2)
            const on = Tree.byText(block, "RefAutoSetup\nON")
            verify(on.contentItem.implicitHeight <= on.height, "two lines fit the button")
            compare(on.font.pointSize, programModel.collection.style.size.text.button - 3)
            compare(on.x, 2)
            compare(on.y, coordinates.y + coordinates.height + 8)
            const auto = Tree.byText(block, "Fix Auto")
            compare(auto.x + auto.width / 2, fix.x + fix.width / 2)
            const off = Tree.byText(block, "RefAutoSetup\nOFF")
            compare(off.x + off.width / 2, block.width / 2)
        }

        // From its least width up, no button covers another or the
        // coordinates, the coordinates' names and the buttons' labels show
        // whole, and the seconds keep their text: where the coordinates'
        // share is too narrow for them, they take the line and "Fix
        // Position" goes below them.
        function test_wholeFromItsLeastWidth_data() {
            return [
                { tag: "least", more: 0 },
                { tag: "least + 30", more: 30 },
                { tag: "least + 80", more: 80 },
                { tag: "least + 250", more: 250 },
            ]
        }

        function test_wholeFromItsLeastWidth(data) {
            const section = make()
            const block = Tree.find(section, i => i.model === position && i.stack !== undefined && i.height > 0)
            const least = Least.of(block)
            block.width = least + data.more
            waitForRendering(block)
            compare(Least.of(block), least, "the least width does not follow the width")
            const coordinates = Tree.find(block, i => i.model === position && i !== block)
            const at = item => item.mapToItem(block, 0, 0)
            const box = item => ({ x: at(item).x, y: at(item).y, r: at(item).x + item.width, b: at(item).y + item.height })
            const apart = (a, b) => a.r <= b.x + 0.01 || b.r <= a.x + 0.01 || a.b <= b.y + 0.01 || b.b <= a.y + 0.01
            const buttons = ["Fix Position", "RefAutoSetup\nON", "RefAutoSetup\nOFF", "Fix Auto"].map(t => Tree.byText(block, t))
            for (let i = 0; i < buttons.length; ++i) {
                verify(box(buttons[i]).x >= 0 && box(buttons[i]).r <= block.width + 0.01, buttons[i].text)
                verify(!buttons[i].contentItem.truncated, buttons[i].text)
                verify(apart(box(buttons[i]), box(coordinates)), buttons[i].text + " beside the coordinates")
                for (let j = i + 1; j < buttons.length; ++j)
                    verify(apart(box(buttons[i]), box(buttons[j])), buttons[i].text + " / " + buttons[j].text)
            }
            verify(box(coordinates).r <= block.width + 0.01)
            const narrow = block.width * 0.65 < Least.of(coordinates)
            compare(coordinates.width, narrow ? block.width - 2 : block.width * 0.65)
            for (const name of ["Latitude", "Longitude", "Height, m"])
                verify(!Tree.text(block, name).truncated, name)
            for (const seconds of [field(section, "latSec"), field(section, "lonSec")])
                verify(seconds.width >= Least.of(seconds), "the seconds keep their text")
        }

        function test_theSectionGrowsWithTheProfile() {
            const section = make()
            const inside = programModel.collection.style.size.margin.bottomInsideGroup
            const block = Tree.find(section, i => i.model === position && i.stack !== undefined && i.height > 0)
            const profileBlock = Tree.find(section, i => i.model === profile && i.modelMessages !== undefined)
            compare(profileBlock.y, block.y + block.height + 10)
            const before = section.height
            compare(before, block.height + 10 + profileBlock.height + 3 * inside)
            profile.append({ port: "COM2", name: "RTCM1005", trigger: "ONTIME", period: "10", offset: "0" })
            tryCompare(section, "height", before + cell)
            profile.clear()
            tryCompare(section, "height", before)
        }
    }
}
