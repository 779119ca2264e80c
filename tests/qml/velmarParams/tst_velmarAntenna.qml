import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Antenna section: four rows written into the model as each edit
// finishes; height and setup id checked against their ranges as they are
// typed; the receiver's refusal and silence reported.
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

    // Takes the focus when a field gives it up.
    Rectangle {
        id: elsewhere

        y: 380
        width: 10
        height: 10
        activeFocusOnTab: true
    }

    TestCase {
        name: "VelmarAntenna"
        when: windowShown

        readonly property real cell: mainModel.collection.style.size.height.cell
        readonly property string heightRange: "error:Heigth must be in the range [0..6.55]"
        readonly property string setupIdRange: "error:Setup ID must be in the range [0..255]"
        property var models: []
        property var model
        property var section

        function init() {
            models.forEach(m => m.destroy())
            model = paramsModel.createObject(root)
            models = [model]
            device.deviceConnected = false
            const component = device.component("qrc:/main/Qml/Velmar/ReceiverParams/Parameters/Antenna.qml")
            compare(component.status, Component.Ready, component.errorString())
            section = createTemporaryObject(component, root, { width: 400, page: Enums.LastActivePage.ReceiverParams,
                                                               model: model.antenna })
            verify(section)
            waitForRendering(section)
            recorder.clear()
        }

        function row(label) {
            let item = Tree.text(section, label)
            while (item && item.parent !== section)
                item = item.parent
            return item
        }

        function field(label) {
            return Tree.find(row(label), i => i.selectAll !== undefined && i.validator !== undefined)
        }

        function type(label, text, keepText) {
            const f = field(label)
            f.forceActiveFocus()
            if (!keepText)
                f.selectAll()
            for (const ch of text)
                keyClick(ch)
            return f
        }

        function test_rows() {
            const labels = ["Height, m", "Descriptor", "Setup ID", "Serial Number"]
            const rows = labels.map(row)
            compare(rows[0].y, 8)
            for (let i = 1; i < 4; ++i)
                compare(rows[i].y, rows[i - 1].y + rows[i - 1].height + 2, labels[i])
            compare(section.height, rows[3].y + rows[3].height)
            labels.forEach(l => {
                const f = field(l)
                const name = Tree.text(row(l), l)
                compare(f.width, section.width * 0.3, l)
                compare(f.height, cell, l)
                compare(f.x + f.width, section.width - 2, l)
                compare(name.x, 2, l)
                compare(name.x + name.width, f.x - 2, l)
            })
            compare(["Height, m", "Descriptor", "Setup ID", "Serial Number"].map(l => field(l).text),
                    ["1.5", "VEL-G3 NONE", "0", "G3-22-07714"])
        }

        function test_outOfRangeWhileTyping_data() {
            return [
                { tag: "height 7", label: "Height, m", typed: "7", text: heightRange, shown: "1.5" },
                { tag: "height 6.6 at its last digit", label: "Height, m", typed: "6.6", text: heightRange, shown: "1.5" },
                { tag: "setup id 300", label: "Setup ID", typed: "300", text: setupIdRange, shown: "0" },
            ]
        }

        function test_outOfRangeWhileTyping(data) {
            const f = field(data.label)
            f.forceActiveFocus()
            f.selectAll()
            const chars = data.typed.split("")
            chars.slice(0, -1).forEach(ch => keyClick(ch))
            compare(recorder.entries, [], "accepted up to the last character")
            keyClick(chars[chars.length - 1])
            compare(recorder.entries, [data.text], "reported, nothing written")
            compare(f.text, data.shown, "the whole edit gives way to the model value")
            keyClick(Qt.Key_Return)
            compare(recorder.entries, [data.text])
        }

        function test_commitWritesTheText_data() {
            return [
                { tag: "height", label: "Height, m", typed: "6.55", write: "antenna.height=6.55" },
                { tag: "height, a bound", label: "Height, m", typed: "0", write: "antenna.height=0" },
                { tag: "descriptor", label: "Descriptor", typed: "LEIAX1202 NONE", write: "antenna.descriptor=LEIAX1202 NONE" },
                { tag: "setup id", label: "Setup ID", typed: "255", write: "antenna.setupId=255" },
                { tag: "serial number", label: "Serial Number", typed: "A-1", write: "antenna.serialNum=A-1" },
            ]
        }

        function test_commitWritesTheText(data) {
            type(data.label, data.typed)
            keyClick(Qt.Key_Return)
            compare(recorder.entries, [data.write])
            keyClick(Qt.Key_Return)
            compare(recorder.entries, [data.write], "the value shown again writes nothing")
        }

        // 1.50 is the model's 1.5.
        function test_sameNumberWritesNothing() {
            type("Height, m", "1.50")
            keyClick(Qt.Key_Return)
            compare(recorder.entries, [])
        }

        function test_validatorsRefuseWhatCannotBeANumber_data() {
            return [
                { tag: "minus in height", label: "Height, m", typed: "-1", shown: "1" },
                { tag: "seventh decimal", label: "Height, m", typed: "1.1234567", shown: "1.123456" },
                { tag: "minus in setup id", label: "Setup ID", typed: "-1", shown: "1" },
                { tag: "four digits of setup id", label: "Setup ID", typed: "1000", shown: "100" },
            ]
        }

        function test_validatorsRefuseWhatCannotBeANumber(data) {
            compare(type(data.label, data.typed).text, data.shown)
            compare(recorder.entries, [])
        }

        // The point is the decimal separator whatever the system's locale; a
        // comma is at most a group separator, and never makes 0.5.
        function test_commaIsNoDecimalSeparator() {
            type("Height, m", "0,5")
            keyClick(Qt.Key_Return)
            verify(recorder.entries.indexOf("antenna.height=0.5") < 0, recorder.entries.join())
            compare(recorder.only("error:"), [])
        }

        function test_clearedFieldOnFocusLoss_data() {
            return [
                { tag: "height", label: "Height, m", shown: "1.5", writes: [] },
                { tag: "setup id", label: "Setup ID", shown: "0", writes: [] },
                { tag: "descriptor", label: "Descriptor", shown: "", writes: ["antenna.descriptor="] },
                { tag: "serial number", label: "Serial Number", shown: "", writes: ["antenna.serialNum="] },
            ]
        }

        function test_clearedFieldOnFocusLoss(data) {
            const f = field(data.label)
            f.forceActiveFocus()
            f.selectAll()
            keyClick(Qt.Key_Delete)
            compare(f.text, "")
            compare(recorder.entries, [], "an empty text reads as 0: no range text")
            elsewhere.forceActiveFocus()
            compare(f.text, data.shown)
            compare(recorder.entries, data.writes)
        }

        // The field is hidden (the page left) while it holds the focus.
        function test_hiddenWhileEditing_data() {
            return [
                { tag: "descriptor", label: "Descriptor", typed: "X", writes: ["antenna.descriptor=X"], shown: "X" },
                { tag: "height", label: "Height, m", typed: "2.25", writes: ["antenna.height=2.25"], shown: "2.25" },
                // An unfinished number never reaches the receiver.
                { tag: "empty height", label: "Height, m", typed: "", writes: [], shown: "1.5" },
            ]
        }

        function test_hiddenWhileEditing(data) {
            const f = field(data.label)
            f.forceActiveFocus()
            f.selectAll()
            keyClick(Qt.Key_Delete)
            for (const ch of data.typed)
                keyClick(ch)
            section.visible = false
            compare(recorder.entries, data.writes)
            compare(f.text, data.shown)
            section.visible = true
        }

        function test_receiverAnswers_data() {
            return [
                { tag: "refused", signal: "errorSet",
                  text: "error:Antenna parameters were not set due to incorrent values" },
                { tag: "no answer", signal: "errorTimeout",
                  text: "error:Antenna parameters were not set due to the lack of response from the receiver" },
            ]
        }

        function test_receiverAnswers(data) {
            model.antenna[data.signal]()
            compare(recorder.entries, [data.text])
            compare(field("Height, m").text, "1.5", "the fields keep what they show")
            type("Height, m", "2")
            keyClick(Qt.Key_Return)
            compare(recorder.entries, [data.text, "antenna.height=2"], "a success is not reported over it")
        }

        function test_modelValueReplacesTheEdit() {
            const f = type("Descriptor", "half typed")
            model.antenna.report("descriptor", "From the receiver")
            compare(f.text, "From the receiver")
            compare(recorder.entries, [])
        }

        function test_outOfRangeValueFromTheReceiverIsReported() {
            model.antenna.report("height", 7.5)
            compare(field("Height, m").text, "7.5")
            compare(recorder.entries, [heightRange])
            model.antenna.report("setupId", 256)
            compare(field("Setup ID").text, "256")
            compare(recorder.entries, [heightRange, setupIdRange])
        }
    }
}
