import QtQuick
import QtQuick as Q
import QtTest
import "qrc:/main/Qml/Components/Text" as Text
import "qrc:/main/Qml/Components/Switch" as Switch
import "qrc:/main/Qml/Components/TextField" as TextField

// Parameter rows: column widths, wrapping, and how switch and field rows write their param.
Item {
    id: root

    width: 600
    height: 400

    Item {
        id: column
        width: 300
        height: 200
    }

    TextInput {
        id: elsewhere
        y: 300
        width: 100
        height: 20
    }

    IntValidator { id: upTo90; top: 90 }

    FontMetrics { id: metrics }

    // A model object that notifies, as the device model's params do.
    Component {
        id: modelParam
        QtObject {
            property string name: "RTS/CTS"
            property var value
            property int writes: 0
            onValueChanged: writes++
        }
    }

    Component {
        id: enumModel

        QtObject {
            property string name
            property int index: 0
            property var values: ["Not synchronized", "Synchronized"]
        }
    }

    Component {
        id: switchRow
        Switch.Param {
            property var emitted: []
            onParamValueChanged: checked => emitted.push(checked)
        }
    }

    Component {
        id: switchRowDynamic
        Switch.ParamDynHgt {
            property var emitted: []
            onParamValueChanged: checked => emitted.push(checked)
        }
    }

    Component {
        id: fieldRow
        TextField.Param {
            property var checked: []
            property var events: []
            property int limit: 1000
            onCheckValid: text => {
                checked.push(text)
                if (Number(text) > limit)
                    outOfBounds()
            }
            onValid: events.push("valid " + param.value)
        }
    }

    TestCase {
        name: "ParamRows"
        when: windowShown

        readonly property var style: mainModel.collection.style

        function make(url, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const row = createTemporaryObject(component, column, props)
            verify(row, url)
            return row
        }

        function param(value, name) {
            return createTemporaryObject(modelParam, root, { value: value, name: name || "Port" })
        }

        function field(row) {
            for (const child of row.children)
                if (child.setValue !== undefined)
                    return child
            fail("no field")
        }

        function typeText(input, text) {
            input.forceActiveFocus()
            input.selectAll()
            for (const character of text)
                keyClick(character)
        }

        function cleanup() {
            column.visible = true
            column.width = 300
        }

        function test_columnsShareTheRowWidth_data() {
            return [
                { tag: "Text.Param", url: "Text/Param.qml", props: {}, name: 210, value: 90 },
                { tag: "Text.Param_eq", url: "Text/Param_eq.qml", props: {}, name: 150, value: 150 },
                { tag: "Text.ParamDynHgt", url: "Text/ParamDynHgt.qml", props: {}, name: 210, value: 90 },
                { tag: "TextField.Param", url: "TextField/Param.qml", props: {}, name: 206, value: 90 },
                { tag: "TextField.Param 0.4", url: "TextField/Param.qml", props: { widthValue: 120 }, name: 176, value: 120 },
            ]
        }

        function test_columnsShareTheRowWidth(data) {
            const row = make(data.url, Object.assign({ param: { name: "Baud rate", value: "115200" } }, data.props))
            compare(row.width, 300)
            const [nameItem, valueItem] = row.children
            compare(nameItem.width, data.name)
            compare(valueItem.width, data.value)
            compare(nameItem.x, 2)
            compare(valueItem.x + valueItem.width, data.url.startsWith("TextField") ? 300 : 298)
            if (!data.url.endsWith("DynHgt.qml"))
                compare(row.height, style.size.height.cell)
        }

        // A page that replaces a row's name width gets a name that wide, the
        // value keeping its own column.
        function test_aGivenNameWidthIsTheNames_data() {
            return [
                { tag: "TextField.Param", url: "TextField/Param.qml" },
                { tag: "Enum.Param", url: "Enum/Param.qml", enumeration: true },
                { tag: "Enum.ParamDynHgt", url: "Enum/ParamDynHgt.qml", enumeration: true },
            ]
        }

        function test_aGivenNameWidthIsTheNames(data) {
            const props = data.enumeration ? { model: createTemporaryObject(enumModel, root, { name: "Port" }), stack: null }
                                           : { param: { name: "Port", value: "12" } }
            const row = make(data.url, Object.assign(props, { widthName: 100 }))
            const label = row.children.find(item => item.text === "Port")
            compare(label.width, 100)
            compare(label.x, 2)
            const cell = row.children.find(item => item !== label && item.width > 0)
            compare(cell.width, row.widthValue)
        }

        // A column narrower than its text's widest word takes that word's room
        // from its neighbour: neither text is cut short, and the two stay a
        // space apart.
        function test_narrowColumnTakesItsWidestWord_data() {
            const state = { name: "Clock Synchronization State", value: "Not synchronized" }
            const error = { name: "Ошибка", value: "None" }
            return [
                { tag: "value at 30 %", url: "Text/Param.qml", width: 280, props: {}, param: state },
                { tag: "value at 30 %, wide", url: "Text/Param.qml", width: 360, props: {}, param: state },
                { tag: "name at 20 %", url: "Text/Param.qml", width: 230, share: 0.8, param: error },
                { tag: "name at 20 %, narrow", url: "Text/Param.qml", width: 180, share: 0.8, param: error },
                { tag: "dynamic, value at 30 %", url: "Text/ParamDynHgt.qml", width: 230, props: {}, param: state },
                { tag: "dynamic, name at 20 %", url: "Text/ParamDynHgt.qml", width: 180, share: 0.8, param: error },
            ]
        }

        function test_narrowColumnTakesItsWidestWord(data) {
            column.width = data.width
            const row = make(data.url, { param: data.param })
            if (data.share)
                row.widthValue = Qt.binding(() => row.width * data.share)
            const [nameItem, valueItem] = row.children
            waitForRendering(row)
            for (const item of [nameItem, valueItem]) {
                verify(!item.truncated, item.text + " is cut short in " + item.width)
                compare(item.fontSizeMode, Q.Text.FixedSize, item.text)
            }
            compare(nameItem.width + valueItem.width, row.width)
            metrics.font = nameItem.font
            const space = metrics.advanceWidth(" ")
            const nameRight = nameItem.x + nameItem.leftPadding + nameItem.contentWidth
            const valueLeft = valueItem.x + valueItem.width - valueItem.rightPadding - valueItem.contentWidth
            verify(valueLeft - nameRight >= space, "only " + (valueLeft - nameRight) + " px between the two")
        }

        // A row whose value is given a share too large for the name beside
        // it takes the name's room from the value: the name is neither cut
        // short nor set smaller, and keeps to its two lines where its row
        // holds two.
        function test_aNarrowNameShareGivesWay_data() {
            return [
                { tag: "field", url: "TextField/Param.qml", lines: 2 },
                { tag: "enumeration", url: "Enum/Param.qml", lines: 2 },
                { tag: "enumeration, name on many lines", url: "Enum/ParamDynHgt.qml" },
            ]
        }

        function test_aNarrowNameShareGivesWay(data) {
            column.width = 300
            const name = "Clock Synchronization State"
            const props = data.url.startsWith("Enum")
                ? { model: createTemporaryObject(enumModel, root, { name: name }), stack: null }
                : { param: { name: name, value: "12" } }
            const row = make(data.url, Object.assign(props, { shareValue: 0.7 }))
            verify(row.leastWidth <= row.width, "the row has room for both: " + row.leastWidth)
            const label = row.children.find(item => item.text === name)
            waitForRendering(row)
            verify(row.widthValue < row.width * 0.7 - 1, "the value gave way: " + row.widthValue)
            verify(!label.truncated, name + " is cut short in " + label.width)
            compare(label.fontSizeMode, Q.Text.FixedSize)
            if (data.lines)
                compare(label.lineCount, data.lines)
        }

        // A row that grows with its lines, from its least width up: neither
        // text is cut short, and the two never stand closer than a space,
        // even where their shares would set them so. Where they stand apart
        // in their shares, the columns are the shares asked.
        function test_aDynamicRowKeepsItsTextsApart_data() {
            const mac = { name: "MAC адрес", value: "00:1B:7C:03:15:8A" }
            return [
                { tag: "value at 60 %, no padding", param: mac, props: { paddingWidth: 0 }, share: 0.6 },
                { tag: "value at 30 %", param: mac, props: {}, share: 0.3 },
                { tag: "a long name", props: { paddingWidth: 0 }, share: 0.6,
                  param: { name: "Clock Synchronization State", value: "Not synchronized" } },
            ]
        }

        function test_aDynamicRowKeepsItsTextsApart(data) {
            const row = make("Text/ParamDynHgt.qml", Object.assign({ param: data.param }, data.props))
            row.widthValue = Qt.binding(() => row.width * data.share)
            const [name, value] = row.children
            metrics.font = name.font
            const space = metrics.advanceWidth(" ")
            for (let width = Math.ceil(row.leastWidth); width <= 400; ++width) {
                column.width = width
                const at = " at " + width
                verify(!name.truncated && !value.truncated, "a text is cut short" + at)
                const gap = value.x + value.width - value.rightPadding - value.contentWidth
                          - (name.x + name.leftPadding + name.contentWidth)
                verify(gap >= space, "only " + gap + " px between the two" + at)
            }
            column.width = 300
            fuzzyCompare(value.width, 300 * data.share, 0.01)
        }

        function test_fixedRowElidesAndDynamicRowGrows() {
            const longText = "Reference station antenna phase centre offsets from the marker, north east up"
            const fixed = make("Text/Param.qml", { param: { name: "Offsets", value: longText } })
            const fixedValue = fixed.children[1]
            verify(fixedValue.truncated)
            verify(fixedValue.lineCount <= 2)
            compare(fixed.height, style.size.height.cell)

            const dynamic = make("Text/ParamDynHgt.qml", { param: { name: "Offsets", value: longText } })
            const [name, value] = dynamic.children
            verify(value.lineCount >= 3, "lines " + value.lineCount)
            verify(!value.truncated)
            compare(value.height, value.contentHeight + 12)
            compare(dynamic.height, Math.max(name.height, value.height))
            fuzzyCompare(name.y + name.height / 2, value.y + value.height / 2, 0.5)

            dynamic.fontShift = 4
            dynamic.fontBold = true
            compare(value.font.pointSize, style.size.text.label + 4)
            verify(name.font.bold)
        }

        function test_switchRowWritesAToggleOnceAndNotTheDevicesChange_data() {
            return [
                { tag: "fixed", component: "switchRow" },
                { tag: "dynamic height", component: "switchRowDynamic" },
            ]
        }

        function test_switchRowWritesAToggleOnceAndNotTheDevicesChange(data) {
            // Rows of the same kind have written a page's literal param before.
            const component = data.component === "switchRow" ? switchRow : switchRowDynamic
            const literalRow = createTemporaryObject(component, column, { param: { name: "Echo", value: false } })
            mouseClick(literalRow.children[1])
            compare(literalRow.param.value, true)
            literalRow.visible = false

            const p = param(false, "Hardware flow control, request to send and clear to send lines")
            p.writes = 0
            const row = createTemporaryObject(component, column, { param: p })
            const control = row.children[1]
            compare(control.checked, false)
            compare(p.writes, 0)

            mouseClick(control)
            compare(p.value, true)
            compare(p.writes, 1)
            compare(row.emitted, [true])

            // The device's own change moves the switch and is not written back.
            p.value = false
            compare(control.checked, false)
            compare(p.writes, 2)
            compare(row.emitted, [true])

            mouseClick(control)
            compare(row.emitted, [true, true])
            if (data.component === "switchRowDynamic") {
                const name = row.children[0]
                verify(name.lineCount > 1)
                compare(row.height, Math.max(name.height, control.height))
            }
        }

        function test_switchRowWritesANonBoolValueBackAtOnce() {
            const row = createTemporaryObject(switchRow, column, { param: { name: "Echo", value: 1 } })
            compare(row.param.value, true)
            compare(row.emitted, [true])
            verify(row.children[1].checked)
        }

        function test_fieldRowWritesAChangedAcceptedTextThenReportsValid_data() {
            return [
                { tag: "unchanged, Return", typed: "", action: "return", value: "5", events: [] },
                { tag: "changed, Return", typed: "42", action: "return", value: "42", events: ["valid 42"] },
                { tag: "changed, focus leaves", typed: "42", action: "leave", value: "42", events: ["valid 42"] },
                { tag: "changed, page switched away", typed: "42", action: "hide", value: "42", events: ["valid 42"] },
                { tag: "out of range, Return", typed: "95", validator: true, action: "return", value: "5", events: [] },
                { tag: "out of range, page switched away", typed: "95", validator: true, action: "hide", value: "5", events: [], shown: "5" },
            ]
        }

        function test_fieldRowWritesAChangedAcceptedTextThenReportsValid(data) {
            const literalRow = createTemporaryObject(fieldRow, column, { param: { name: "Echo", value: "1" } })
            typeText(field(literalRow), "2")
            keyClick(Qt.Key_Return)
            compare(literalRow.param.value, "2")
            literalRow.visible = false

            const p = param(5)
            p.writes = 0
            const row = createTemporaryObject(fieldRow, column, { param: p, valueValidator: data.validator ? upTo90 : null })
            const input = field(row)
            compare(input.text, "5")
            if (data.typed === "")
                input.forceActiveFocus()
            else
                typeText(input, data.typed)
            compare(row.checked, data.typed === "" ? [] : [data.typed[0], data.typed])
            if (data.action === "return")
                keyClick(Qt.Key_Return)
            else if (data.action === "leave")
                elsewhere.forceActiveFocus()
            else
                column.visible = false
            compare(String(p.value), data.value)
            compare(p.writes, data.events.length)
            compare(row.events, data.events)
            if (data.shown !== undefined)
                compare(input.text, data.shown)
        }

        function test_outOfBoundsRestoresTheParamValueAndKeepsFollowingIt() {
            const p = param("1000")
            const row = createTemporaryObject(fieldRow, column, { param: p })
            const input = field(row)
            typeText(input, "20")
            compare(input.text, "20")
            keyClick("0")
            keyClick("0")
            compare(row.checked, ["2", "20", "200", "2000"])
            compare(input.text, "1000")
            keyClick(Qt.Key_Return)
            compare(row.events, [])

            p.value = "900"
            compare(input.text, "900")
            typeText(input, "7")
            row.outOfBounds()
            compare(input.text, "900")
            p.value = "800"
            compare(input.text, "800")
        }

        function test_passwordFieldMasksEachCharacterAfter300Milliseconds() {
            const p = param("")
            const row = createTemporaryObject(fieldRow, column, { param: p, passwordMode: true })
            const input = field(row)
            compare(input.echoMode, TextInput.Password)
            typeText(input, "k3y")
            compare(input.displayText.length, 3)
            compare(input.displayText[2], "y")
            verify(input.displayText[0] !== "k")
            wait(150)
            compare(input.displayText[2], "y")
            tryVerify(() => input.displayText[2] !== "y", 400)
            keyClick(Qt.Key_Return)
            compare(p.value, "k3y")
            compare(row.events, ["valid k3y"])
            row.passwordMode = false
            compare(input.displayText, "k3y")
        }

        function test_lengthAndMaskLimitWhatCanBeTyped_data() {
            return [
                { tag: "32 characters at most", props: { valueMaxLength: 32 }, typed: "abcdefghijklmnopqrstuvwxyz0123456789", shown: "abcdefghijklmnopqrstuvwxyz012345" },
                { tag: "four digits", props: { valueMask: "9999" }, typed: "12ab345", shown: "1234" },
            ]
        }

        function test_lengthAndMaskLimitWhatCanBeTyped(data) {
            const row = make("TextField/Param.qml", Object.assign({ param: { name: "Mount point", value: "" } }, data.props))
            const input = field(row)
            input.forceActiveFocus()
            input.cursorPosition = 0
            for (const character of data.typed)
                keyClick(character)
            compare(input.text, data.shown)
        }

        function test_disabledRowGreysItsNameAndTakesNoInput() {
            const row = make("TextField/Param.qml", { param: { name: "Height", value: "1.5" } })
            row.enabled = false
            const name = row.children[0]
            verify(Qt.colorEqual(name.color, style.color.disable.primary))
            mouseClick(field(row))
            verify(!field(row).activeFocus)
        }
    }
}
