import QtQuick
import QtQuick.Controls
import QtTest
import "../shared/Tree.js" as Tree

// The position editor over a coordinate model that refuses what it cannot hold.
Item {
    id: root

    width: 700
    height: 500

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: Item {
            id: page
        }
    }

    FakeCoordinate {
        id: coordinate
    }

    SignalSpy {
        id: errorSpy
        target: mainModel
        signalName: "error"
    }

    TestCase {
        name: "PositionEditor"
        when: windowShown

        readonly property real cell: mainModel.collection.style.size.height.cell

        function init() {
            coordinate.report(coordinate.lat, "degree", 55)
            coordinate.report(coordinate.lat, "minute", 30)
            coordinate.report(coordinate.lat, "second", 15.5)
            coordinate.report(coordinate.lon, "degree", 37)
            coordinate.report(coordinate.lon, "minute", 45)
            coordinate.report(coordinate.lon, "second", 0)
            coordinate.report(coordinate, "alt", 150.25)
            coordinate.lat.direction.index = 0
            coordinate.lon.direction.index = 1
            coordinate.lat.direction.chosen = []
            coordinate.writes = []
            coordinate.refused = []
            errorSpy.clear()
        }

        function cleanup() {
            // A running transition keeps the stack from taking clicks.
            tryCompare(stack, "busy", false)
            while (stack.depth > 1)
                stack.pop(null, StackView.Immediate)
            mainModel.collection.language.selectLanguage(0)
        }

        function makeEditor() {
            const component = Qt.createComponent("qrc:/main/Qml/Components/Position.qml")
            compare(component.status, Component.Ready, component.errorString())
            const editor = createTemporaryObject(component, page, { model: coordinate, stack: stack, width: 600 })
            verify(editor)
            return editor
        }

        function rows(editor) {
            const found = []
            const walk = item => {
                for (const child of item.children) {
                    if (child.coord !== undefined && child.name !== undefined)
                        found.push(child)
                    else
                        walk(child)
                }
            }
            walk(editor)
            return found
        }

        // The degree, minute and second fields of a row, and its hemisphere cell.
        function parts(row) {
            const out = {}
            // The fields stand in a line of their own below the label.
            const line = row.children.find(c => c.text === undefined && c.coord === undefined)
            for (const child of line.children) {
                if (child.coord !== undefined) {
                    const field = child.children.find(c => c.validator !== undefined)
                    const key = { 48: "degree", 42: "minute", 102: "second" }[child.implicitWidth]
                    out[key] = field
                } else if (child.stack !== undefined && child.model !== undefined) {
                    out.direction = child
                }
            }
            return out
        }

        function fieldsOf(editor) {
            const [lat, lon] = rows(editor)
            return { lat: parts(lat), lon: parts(lon), alt: altitudeField(editor) }
        }

        function altitudeField(editor) {
            let found = null
            const walk = item => {
                for (const child of item.children) {
                    if (child.param !== undefined)
                        found = child.children.find(c => c.validator !== undefined)
                    else
                        walk(child)
                }
            }
            walk(editor)
            return found
        }

        function type(field, text, finish) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const ch of text)
                keyClick(ch)
            if (finish)
                keyClick(Qt.Key_Return)
        }

        // A row too narrow for its label beside its fields first narrows the
        // seconds' field to its text, then sets the label on a line above.
        function test_aNarrowRowKeepsItsLabelWhole_data() {
            return [
                { tag: "room for all", width: 600, stacked: false, second: 90 },
                // Just wider than the label, the other fields and the seconds' text.
                { tag: "the seconds give up room", width: 0, stacked: false, second: -1 },
                { tag: "the label above the fields", width: 200, stacked: true, second: 90 },
            ]
        }

        function test_aNarrowRowKeepsItsLabelWhole(data) {
            const editor = makeEditor()
            const least = row => row.widthName + row.widthFields
                                 + row.children.find(c => c.text === undefined && c.coord === undefined)
                                      .children.find(c => c.decimals !== undefined).widthLeast
            editor.width = data.width || Math.max(...rows(editor).map(least)) + 6
            for (const row of rows(editor)) {
                const label = row.children.find(c => c.text === row.name)
                compare(row.stacked, data.stacked)
                compare(row.height, (data.stacked ? 2 : 1) * cell)
                tryVerify(() => !label.truncated, 1000, row.name + " cut short")
                verify(label.contentWidth <= label.width, row.name + " within its box")
                const line = row.children.find(c => c.text === undefined && c.coord === undefined)
                const second = line.children.find(c => c.decimals !== undefined).children.find(c => c.validator !== undefined)
                if (data.second > 0)
                    compare(second.width, data.second)
                else
                    verify(second.width < 90 && second.width >= second.contentWidth, "the seconds " + second.width)
                if (!data.stacked)
                    verify(label.x + label.width <= Math.min(...line.children.map(c => c.x)), "the label ends before the fields")
            }
        }

        function test_theFieldsShowTheModelAndTheEditorSizesToThem() {
            const editor = makeEditor()
            const f = fieldsOf(editor)
            compare(f.lat.degree.text, "55")
            compare(f.lat.minute.text, "30")
            compare(f.lat.second.text, "15.500000")
            compare(f.lat.direction.value, "N")
            compare(f.lon.direction.value, "W")
            compare(f.lon.second.text, "0.000000")
            compare(f.alt.text, "150.2500")
            compare(editor.height, 4 + 3 * cell)
            compare([f.lat.degree.width, f.lat.minute.width, f.lat.second.width, f.lat.direction.width], [36, 30, 90, 30])
            const row = rows(editor)[0]
            compare(f.lat.direction.x + f.lat.direction.width, row.width)
            verify(Tree.byText(row, "Latitude"))
            verify(Tree.byText(rows(editor)[1], "Longitude"))
            verify(Tree.byText(editor, "Altitude, m"))
            editor.visible = false
            compare(editor.height, 0)
        }

        function test_eachFieldWritesItsMemberAloneAndOnlyWhenItChanged_data() {
            return [
                { tag: "degree", row: "lat", field: "degree", text: "56", writes: ["lat.degree=56"], shown: "56" },
                { tag: "same number, other text", row: "lat", field: "degree", text: "055", writes: [], shown: "055" },
                { tag: "unchanged", row: "lon", field: "minute", text: "45", writes: [], shown: "45" },
                { tag: "minute", row: "lon", field: "minute", text: "46", writes: ["lon.minute=46"], shown: "46" },
                { tag: "seconds with fewer decimals", row: "lat", field: "second", text: "15.5", writes: ["lat.second=15.5"], shown: "15.500000" },
                { tag: "seconds in exponent form", row: "lon", field: "second", text: "1.5e1", writes: ["lon.second=1.5e1"], shown: "15.000000" },
            ]
        }

        function test_eachFieldWritesItsMemberAloneAndOnlyWhenItChanged(data) {
            const editor = makeEditor()
            const field = fieldsOf(editor)[data.row][data.field]
            type(field, data.text, true)
            compare(coordinate.writes, data.writes)
            compare(field.text, data.shown)
        }

        function test_anEntryTheModelRefusesComesBackWithTheStoredValue_data() {
            return [
                { tag: "latitude above 90", row: "lat", field: "degree", text: "95", stored: "55" },
                { tag: "negative degree", row: "lon", field: "degree", text: "-5", stored: "37" },
                { tag: "minute of 75", row: "lat", field: "minute", text: "75", stored: "30" },
                { tag: "second of 60", row: "lat", field: "second", text: "60", stored: "15.500000" },
            ]
        }

        function test_anEntryTheModelRefusesComesBackWithTheStoredValue(data) {
            const editor = makeEditor()
            const field = fieldsOf(editor)[data.row][data.field]
            type(field, data.text, true)
            compare(coordinate.writes, [data.row + "." + data.field + "=" + data.text], "written as typed")
            compare(coordinate.refused, [data.field])
            compare(field.text, data.stored)
        }

        function test_modelChangesShowAtOnceAlsoOverAnUncommittedText() {
            const editor = makeEditor()
            const f = fieldsOf(editor)
            type(f.lat.degree, "60", false)
            coordinate.report(coordinate.lat, "degree", 12)
            compare(f.lat.degree.text, "12")
            coordinate.report(coordinate.lon, "second", 1.25)
            compare(f.lon.second.text, "1.250000")
            coordinate.report(coordinate, "alt", -3)
            compare(f.alt.text, "-3.0000")
            coordinate.lon.direction.index = 0
            compare(f.lon.direction.value, "E")
            compare(coordinate.writes, [])
        }

        function test_incompleteNumbersAreNotCommitted_data() {
            return [
                { tag: "lone minus", text: "-" },
                { tag: "empty", text: "" },
            ]
        }

        function test_incompleteNumbersAreNotCommitted(data) {
            const editor = makeEditor()
            const f = fieldsOf(editor)
            type(f.lat.minute, data.text, true)
            f.lat.second.forceActiveFocus()
            compare(coordinate.writes, [])
        }

        function test_theAltitudeRangeIsCheckedAtEachKeystroke_data() {
            return [
                { tag: "below the bottom", text: "-1000.5" },
                { tag: "above the top", text: "10000.0001" },
                { tag: "exponent above the top", text: "1e5" },
            ]
        }

        function test_theAltitudeRangeIsCheckedAtEachKeystroke(data) {
            const editor = makeEditor()
            const field = fieldsOf(editor).alt
            type(field, data.text, false)
            compare(field.text, "150.2500")
            verify(errorSpy.count >= 1)
            compare(errorSpy.signalArguments[errorSpy.count - 1][0], "Altitude must be in the range [-1000..10000]")
            keyClick(Qt.Key_Return)
            compare(coordinate.writes, [])
        }

        function test_theAltitudeBoundsAreAccepted_data() {
            return [
                { tag: "bottom", text: "-1000", shown: "-1000.0000" },
                { tag: "top", text: "10000", shown: "10000.0000" },
            ]
        }

        function test_theAltitudeBoundsAreAccepted(data) {
            const editor = makeEditor()
            const field = fieldsOf(editor).alt
            type(field, data.text, true)
            compare(errorSpy.count, 0)
            compare(coordinate.writes, ["model.alt=" + data.text])
            compare(field.text, data.shown)
        }

        function test_theHemisphereIsChosenFromAListAndAFieldBeingEditedCommitsFirst() {
            const editor = makeEditor()
            const f = fieldsOf(editor)
            type(f.lat.degree, "56", false)
            mouseClick(f.lat.direction)
            compare(coordinate.writes, ["lat.degree=56"])
            tryCompare(stack, "busy", false)
            compare(stack.depth, 2)
            const south = Tree.byText(stack.currentItem, "South")
            verify(south)
            mouseClick(south)
            compare(coordinate.lat.direction.index, 1)
            compare(coordinate.lat.direction.chosen, [1])
            tryCompare(stack, "depth", 1)
            compare(f.lat.direction.value, "S")
        }

        function test_aDisabledEditorTakesNoInput() {
            const editor = makeEditor()
            editor.enabled = false
            const f = fieldsOf(editor)
            mouseClick(f.lat.direction)
            compare(stack.depth, 1)
            mouseClick(f.lat.degree)
            verify(!f.lat.degree.activeFocus)
        }

        function test_theLabelsFollowTheLanguage() {
            const editor = makeEditor()
            mainModel.collection.language.selectLanguage(1)
            verify(Tree.byText(rows(editor)[0], "Широта"))
            verify(Tree.byText(rows(editor)[1], "Долгота"))
            verify(Tree.byText(editor, "Высота, м"))
        }
    }
}
