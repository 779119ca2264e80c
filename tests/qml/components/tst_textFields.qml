import QtQuick
import QtQuick.Controls.Material
import QtTest
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/TextField" as TextField

// When an edit goes back to the page, and how the shown text follows the value.
Item {
    id: root

    width: 600
    height: 400

    // The page holding the field; hiding it is switching the page away.
    Item {
        id: page
        width: 400
        height: 100
    }

    TextInput {
        id: elsewhere
        y: 200
        width: 100
        height: 20
    }

    IntValidator { id: anyInt }
    IntValidator { id: upTo90; top: 90 }

    Component {
        id: acceptedField
        TextField.Accepted {
            property var offered: []
            width: 200
            onSetValue: offered.push(text)
        }
    }

    Component {
        id: accepted2Field
        TextField.Accepted2 {
            property var offered: []
            width: 200
            onSetValue: offered.push(text)
        }
    }

    Component {
        id: editedField
        TextField.Edited {
            property var values: []
            width: 200
            onValueChanged: values.push(value)
        }
    }

    Component {
        id: plainField
        Components.TextField { width: 200 }
    }

    Component {
        id: field2
        Components.TextField2 { width: 200 }
    }

    TestCase {
        name: "TextFields"
        when: windowShown

        readonly property var style: mainModel.collection.style
        readonly property var validators: ({ anyInt: anyInt, upTo90: upTo90 })

        function cleanup() {
            page.visible = true
        }

        function typeText(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            if (text === "")
                keyClick(Qt.Key_Backspace)
            for (const character of text)
                keyClick(character)
        }

        function act(action) {
            if (action === "return")
                keyClick(Qt.Key_Return)
            else if (action === "leave")
                elsewhere.forceActiveFocus()
            else if (action === "hide")
                page.visible = false
        }

        // offers: the texts offered back after each action, in order.
        function test_acceptedOffersAFinishedChangedAcceptableEdit_data() {
            return [
                { tag: "unchanged text, Return", value: "10", typed: null, actions: ["return"], offers: [0] },
                { tag: "changed text, Return, then leaving unanswered", value: "10", typed: "11", actions: ["return", "leave"], offers: [1, 2] },
                { tag: "letter case differs", value: "abc", typed: "ABC", actions: ["return"], offers: [1] },
                { tag: "lone minus, Return", value: "10", validator: "anyInt", typed: "-", actions: ["return"], offers: [0], shown: "-" },
                { tag: "out of range, Return", value: "10", validator: "upTo90", typed: "95", actions: ["return"], offers: [0], shown: "95" },
                { tag: "changed text, page switched away", value: "10", validator: "upTo90", typed: "42", actions: ["hide"], offers: [1] },
                { tag: "unchanged text, page switched away", value: "10", typed: null, actions: ["hide"], offers: [0] },
                { tag: "lone minus, page switched away", value: "10", validator: "anyInt", typed: "-", actions: ["hide"], offers: [0], shown: "10" },
                { tag: "out of range, page switched away", value: "10", validator: "upTo90", typed: "95", actions: ["hide"], offers: [0], shown: "10" },
            ]
        }

        function test_acceptedOffersAFinishedChangedAcceptableEdit(data) {
            const field = createTemporaryObject(acceptedField, page, {
                value: data.value, validator: data.validator ? validators[data.validator] : null })
            if (data.typed === null)
                field.forceActiveFocus()
            else
                typeText(field, data.typed)
            for (let i = 0; i < data.actions.length; ++i) {
                act(data.actions[i])
                compare(field.offered.length, data.offers[i], "after " + data.actions[i])
            }
            for (const text of field.offered)
                compare(text, data.typed)
            if (data.shown !== undefined)
                compare(field.text, data.shown)
            // The dropped edit is gone for good: the field follows its value again.
            field.value = "12"
            compare(field.text, "12")
        }

        function test_accepted2ComparesLoosely_data() {
            return [
                { tag: "1.5 against 1.50", value: 1.5, typed: "1.50", offers: 0 },
                { tag: "1.5 against a leading space", value: 1.5, typed: " 1.5", offers: 0 },
                { tag: "0 against an empty text", value: 0, typed: "", offers: 0 },
                { tag: "1.5 against 1.5x", value: 1.5, typed: "1.5x", offers: 1 },
                { tag: "number against letters", value: 1.5, typed: "abc", offers: 1 },
                { tag: "text against a trailing space", value: "abc", typed: "abc ", offers: 1 },
            ]
        }

        function test_accepted2ComparesLoosely(data) {
            const field = createTemporaryObject(accepted2Field, page, { value: data.value })
            compare(field.text, String(data.value))
            typeText(field, data.typed)
            keyClick(Qt.Key_Return)
            compare(field.offered.length, data.offers)
        }

        function test_accepted2DropsAnUnacceptableEditWhenHidden() {
            const field = createTemporaryObject(accepted2Field, page, { value: 10, validator: upTo90 })
            typeText(field, "95")
            page.visible = false
            compare(field.offered.length, 0)
            compare(field.text, "10")
            page.visible = true
            typeText(field, "42")
            page.visible = false
            compare(field.offered, ["42"])
        }

        function test_field2TextFollowsValueChangesAfterThePageSetsIt() {
            const field = createTemporaryObject(field2, page, { value: 2 })
            compare(field.text, "2")
            typeText(field, "200")
            field.text = field.value
            field.value = 3
            compare(field.text, "3")
        }

        function test_fieldTextFollowsItsValueEvenMidEdit() {
            const field = createTemporaryObject(plainField, page, { value: "5" })
            typeText(field, "55")
            field.value = "77"
            compare(field.text, "77")
        }

        function test_editedCopiesEveryUserEditAndNoProgramChange() {
            const field = createTemporaryObject(editedField, page, { value: "" })
            typeText(field, "192")
            compare(field.values, ["1", "19", "192"])
            field.text = "10.0.0.1"
            compare(field.value, "192")
            keyClick(Qt.Key_Backspace)
            compare(field.value, "10.0.0.")
        }

        function test_fieldDrawsFromTheStyleTree() {
            const field = createTemporaryObject(plainField, page, { value: "12.5", fontShift: 2 })
            compare(field.implicitHeight, style.size.height.cell)
            compare(field.font.pointSize, style.size.text.label + 2)
            compare(field.effectiveHorizontalAlignment, TextInput.AlignRight)
            compare(field.Material.containerStyle, Material.Filled)
            verify(Qt.colorEqual(field.Material.accentColor, style.color.general.primary))
            verify(Qt.colorEqual(field.background.fillColor, style.color.general.background),
                   "container " + field.background.fillColor)
            verify(!Qt.colorEqual(field.Material.textFieldFilledContainerColor, style.color.general.background))
        }
    }
}
