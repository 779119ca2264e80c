import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Bluetooth and Battery sections: their rows, what the Bluetooth section
// writes and reports, and the battery's two forms.
Item {
    id: root

    width: 420
    height: 700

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

    // Takes the focus when a field gives it up.
    Rectangle {
        id: elsewhere

        width: 10
        height: 10
        focus: false
        activeFocusOnTab: true
    }

    TestCase {
        name: "VelmarBluetooth"
        when: windowShown

        readonly property real cell: mainModel.collection.style.size.height.cell
        property var models: []
        property var model

        function init() {
            models.forEach(m => m.destroy())
            model = paramsModel.createObject(root)
            models = [model]
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            device.deviceConnected = false
            recorder.clear()
        }

        function makeSection(name, sectionModel) {
            const component = device.component("qrc:/main/Qml/Velmar/ReceiverParams/Parameters/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const section = createTemporaryObject(component, root, { y: 20, width: 400, page: Enums.LastActivePage.ReceiverParams,
                                                                     model: sectionModel })
            verify(section)
            waitForRendering(section)
            return section
        }

        function rowNamed(section, name) {
            let item = Tree.text(section, name)
            while (item && item.parent !== section)
                item = item.parent
            return item
        }

        function modeSwitch(section) {
            return Tree.find(rowNamed(section, "Mode"), i => i.checked !== undefined && i.toggle !== undefined)
        }

        function nameField(section) {
            return Tree.find(rowNamed(section, "Name"), i => i.selectAll !== undefined && i.validator !== undefined)
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const ch of text)
                keyClick(ch)
        }

        function test_rowsAndTheirColumns() {
            const section = makeSection("Bluetooth", model.bluetooth)
            const rows = ["Mode", "Name", "Mac address", "State"].map(name => rowNamed(section, name))
            rows.forEach(row => { verify(row); compare(row.width, section.width) })
            compare(rows[0].y, 10)
            compare(rows[1].y, rows[0].y + rows[0].height + 6)
            compare(rows[2].y, rows[1].y + rows[1].height + 6)
            compare(rows[3].y, rows[2].y + rows[2].height + 6)
            compare(section.height, rows[3].y + rows[3].height + 10)
            compare(rows[1].widthValue, section.width / 2)
            compare(rows[2].widthValue, section.width * 0.6)
            compare(rows[3].widthValue, section.width * 0.3)
            compare(rows[2].paddingWidth, 0)
            compare(rows[3].paddingWidth, 0)
            verify(modeSwitch(section).checked)
            compare(nameField(section).text, "VR-SIM-03158")
            verify(Tree.text(rows[2], "00:1B:7C:03:15:8A"))
            verify(Tree.text(rows[3], "Waiting for a connection"))
            model.bluetooth.status.state = "Connected"
            verify(Tree.text(rows[3], "Connected"))
        }

        function test_modeSwitchWritesTheModel() {
            const section = makeSection("Bluetooth", model.bluetooth)
            mouseClick(modeSwitch(section))
            compare(recorder.entries, ["bluetooth.mode=false"])
            verify(!modeSwitch(section).checked)
            // The receiver switched it on again: the switch follows.
            model.bluetooth.params.mode.report(true)
            verify(modeSwitch(section).checked)
            compare(recorder.entries, ["bluetooth.mode=false"], "following the model writes nothing")
        }

        // A refused or unanswered change: the text, and the switch shows the
        // receiver's mode again, not the click.
        function test_modeNotSwitched_data() {
            return [
                { tag: "refused", signal: "error", text: "error:Could not switch bluetooth mode" },
                { tag: "no answer", signal: "timeout", text: "error:There is no response from the receiver" },
            ]
        }

        function test_modeNotSwitched(data) {
            const section = makeSection("Bluetooth", model.bluetooth)
            const mode = model.bluetooth.params.mode
            mouseClick(modeSwitch(section))
            mode.report(true) // the model shows the receiver's value again
            mode[data.signal]()
            compare(recorder.entries, ["bluetooth.mode=false", data.text])
            verify(modeSwitch(section).checked)
            // Nothing stays of the click: the next click switches off again.
            mouseClick(modeSwitch(section))
            compare(recorder.entries.slice(2), ["bluetooth.mode=false"])
        }

        function test_nameCommitsOnlyAChange() {
            const section = makeSection("Bluetooth", model.bluetooth)
            const field = nameField(section)
            type(field, "VR-SIM-03158")
            keyClick(Qt.Key_Return)
            field.forceActiveFocus()
            elsewhere.forceActiveFocus()
            compare(recorder.entries, [], "the same name, and a focus change without an edit, write nothing")
            type(field, "Field 7")
            keyClick(Qt.Key_Return)
            compare(recorder.entries, ["bluetooth.name=Field 7"])
            compare(field.text, "Field 7")
        }

        function test_nameNotSet_data() {
            return [
                { tag: "refused", signal: "error", text: "error:Could not set bluetooth name" },
                { tag: "no answer", signal: "timeout", text: "error:There is no response from the receiver" },
            ]
        }

        // The model took "Field 7" and reported it; the receiver then refuses
        // "Bad name", which the model keeps pending: the field goes back to
        // the name last reported.
        function test_nameNotSet(data) {
            const section = makeSection("Bluetooth", model.bluetooth)
            const name = model.bluetooth.params.name
            const field = nameField(section)
            type(field, "Field 7")
            keyClick(Qt.Key_Return)
            type(field, "Bad name")
            keyClick(Qt.Key_Return)
            compare(field.text, "Bad name", "kept as typed while pending")
            name.report("Field 7")
            name[data.signal]()
            compare(recorder.entries, ["bluetooth.name=Field 7", "bluetooth.name=Bad name", data.text])
            compare(field.text, "Field 7")
        }

        function test_bothTimeoutsGiveOneText() {
            makeSection("Bluetooth", model.bluetooth)
            model.bluetooth.params.mode.timeout()
            model.bluetooth.params.name.timeout()
            compare(recorder.entries, ["error:There is no response from the receiver",
                                       "error:There is no response from the receiver"])
        }

        function batteryParts(section) {
            const list = Tree.find(section, i => i.parent === section && i.text === undefined)
            const error = Tree.find(section, i => i.parent === section && i.text !== undefined)
            return { list, error }
        }

        function test_batteryReadings() {
            const section = makeSection("Battery", model.battery)
            const { list, error } = batteryParts(section)
            verify(list.visible)
            verify(!error.visible)
            compare(list.y, 6)
            const names = ["Capacity, %", "Temperature, °C", "Voltage, V", "Discharge current, mA", "Full discharge time",
                           "Battery capacity, Ah", "Health"]
            let bottom = 0
            for (const name of names) {
                const row = rowNamed(list, name)
                verify(row, name)
                compare(row.y, bottom, name)
                compare(row.widthValue, list.width * 0.3)
                bottom = row.y + row.height
            }
            compare(list.height, bottom)
            compare(section.height, 6 + list.height + 8)
            compare(recorder.entries, [], "the section only reads")
        }

        function test_batteryExplanation_data() {
            return [
                { tag: "explained", error: "The receiver runs on external power: no battery is fitted. " +
                                            "It reports no readings while it does." },
                { tag: "no explanation", error: "" },
            ]
        }

        function test_batteryExplanation(data) {
            model.battery.valid = false
            model.battery.error = data.error
            const section = makeSection("Battery", model.battery)
            const { list, error } = batteryParts(section)
            verify(!list.visible)
            verify(error.visible)
            compare(error.y, 8)
            compare(error.text, data.error)
            compare(error.color, Qt.color("red"))
            verify(error.font.bold)
            compare(error.fontShift, 1)
            verify(error.height > 0, "one line even when empty")
            compare(section.height, 8 + error.height + 8)
            if (data.error !== "") {
                section.width = 120
                tryVerify(() => error.lineCount > 2, 1000, "the whole text shows")
                verify(!error.truncated)
                compare(section.height, 8 + error.height + 8)
            }
            model.battery.valid = true
            verify(list.visible)
            verify(!error.visible)
            compare(section.height, 6 + list.height + 8)
        }

        function test_longReadingGrowsItsRow() {
            const section = makeSection("Battery", model.battery)
            const { list } = batteryParts(section)
            const voltage = rowNamed(list, "Voltage, V")
            const current = rowNamed(list, "Discharge current, mA")
            const before = section.height
            const rowBefore = voltage.height
            model.battery.voltage.value = "7.92 V, charging from the external supply at the highest rate it gives"
            tryVerify(() => voltage.height > rowBefore)
            compare(current.y, voltage.y + voltage.height)
            compare(section.height, before + voltage.height - rowBefore)
        }
    }
}
