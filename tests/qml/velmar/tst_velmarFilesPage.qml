import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Velmar files page: three columns, the current recording in its two
// states with its calls, and the record parameters with the duration checks.
Item {
    id: root

    readonly property var standIn: mainModel
    readonly property Item contentItem: content

    width: 1220
    height: 760

    FakeMain {
        id: device

        realModel: root.standIn
    }

    Item {
        id: content

        anchors.fill: parent
    }

    TestCase {
        name: "VelmarFilesPage"
        when: windowShown

        readonly property var style: root.standIn.collection.style
        readonly property real def: style.size.margin.def
        readonly property real gap: style.size.margin.betweenGroups
        property var page: null

        function init() {
            device.toolbar.lastActivePage = Enums.LastActivePage.Files
            device.toolbar.previousPage = -1
            device.current.writing = false
            device.current.clear()
            device.current.closeMessages = true
            device.current.startPeriod.index = 0
            device.session.fileDuration.value = 60
            device.session.fnamePrefix.value = "VR"
            device.list.files.fill(3)
            const component = device.component("qrc:/main/Qml/Velmar/Files.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = createTemporaryObject(component, content)
            verify(page)
            waitForRendering(page)
            device.clear()
        }

        function block(name) {
            return Tree.find(page, i => i.name === name && i.source !== undefined && i.props !== undefined)
        }

        function currentBlock() {
            return Tree.find(page, i => i.writing !== undefined && i.lastChild !== undefined)
        }

        function sessionBlock() {
            return Tree.find(page, i => i.model === device.session && i.lastChild !== undefined)
        }

        function button(item, text) {
            return Tree.find(item, i => i.text === text && i.clicked !== undefined && i.visible)
        }

        function test_threeColumnsShareThePage() {
            const w = root.width - 2 * def
            compare([page.x, page.y, page.width, page.height], [def, def, w, root.height - 2 * def])
            const list = Tree.find(page, i => i.model === device.list && i.modelFiles !== undefined).parent.parent
            const stackOf = item => {
                while (item && item.initialItem === undefined)
                    item = item.parent
                return item
            }
            const current = stackOf(block("Current"))
            const session = stackOf(block("Record Parameters"))
            fuzzyCompare(list.width, w - 2 * (w / 3.7 + gap), 0.5)
            fuzzyCompare(current.width, w / 3.7, 0.5)
            fuzzyCompare(session.width, w / 3.7, 0.5)
            fuzzyCompare(current.x, list.x + list.width + gap, 0.5)
            fuzzyCompare(session.x + session.width, w, 0.5)
            for (const column of [list, current, session]) {
                compare(column.y, def)
                compare(column.y + column.height, page.height - def)
            }
            compare(block("Current").props.model, device.current)
            compare(block("Record Parameters").props.model, device.session)
        }

        function test_thePageDrivesTheFilesModel() {
            compare(device.only("files."), [])
            device.toolbar.previousPage = Enums.LastActivePage.Files
            device.toolbar.lastActivePage = Enums.LastActivePage.Tools
            verify(!page.visible)
            compare(device.only("files."), ["files.idle"])
            device.toolbar.previousPage = Enums.LastActivePage.Tools
            device.toolbar.lastActivePage = Enums.LastActivePage.Files
            verify(page.visible)
            compare(device.only("files."), ["files.idle", "files.update"])
        }

        function test_theRecordingStateChoosesWhatTheBlockShows() {
            const current = currentBlock()
            const shown = () => Tree.texts(current)
            const noData = Tree.text(current, "No file is being written")
            verify(noData)
            compare(noData.color, Qt.color("red"))
            compare(noData.opacity, 0.8)
            compare(noData.height, 2 * style.size.height.label)
            verify(shown().indexOf("Default message set period, s") >= 0)
            verify(button(current, "Start"))
            verify(!button(current, "Close"))
            verify(shown().indexOf("Stop default message set on close file") < 0)
            const start = button(current, "Start")
            compare(current.height, start.y + start.height)
            fuzzyCompare(start.width, current.width / 2.5, 0.01)

            device.current.append({ name: "VR_20250114_0931.vmr", createTime: "2025-01-14 09:31:00", size: "12 KB" })
            device.current.writing = true
            verify(!Tree.text(current, "No file is being written"))
            verify(!button(current, "Start"))
            const close = button(current, "Close")
            verify(close)
            tryVerify(() => Tree.text(current, "VR_20250114_0931.vmr"))
            verify(Tree.text(current, "Stop default message set on close file"))
            tryCompare(current, "height", close.y + close.height)

            device.current.writing = false
            compare(current.height, start.y + start.height)
        }

        function test_startAndCloseCallTheModelOnceEach() {
            const current = currentBlock()
            mouseClick(button(current, "Start"))
            compare(device.calls, ["startDefaultMessages"])
            device.current.append({ name: "VR_1.vmr", createTime: "2025-01-14 09:31:00", size: "1 KB" })
            device.current.writing = true
            mouseClick(button(current, "Close"))
            mouseClick(button(current, "Close"))
            compare(device.calls, ["startDefaultMessages", "closeFile", "closeFile"], "no confirmation, no status text")
        }

        function test_theSwitchWritesAndFollowsClosingTheMessages() {
            device.current.writing = true
            const current = currentBlock()
            const toggle = Tree.find(current, i => i.checked !== undefined && i.toggle !== undefined && i.visible)
            verify(toggle.checked)
            mouseClick(toggle)
            compare(device.current.closeMessages, false)
            compare(device.calls, ["closeMessages=false"])
            device.current.closeMessages = true
            verify(toggle.checked, "a change from the model shows")
            compare(device.calls, ["closeMessages=false", "closeMessages=true"])
        }

        function test_choosingAPeriodStartsNothing() {
            const current = currentBlock()
            const cell = Tree.find(current, i => i.model === device.current.startPeriod && i.value !== undefined
                                               && i.stack !== undefined && i.fontShift !== undefined)
            mouseClick(cell)
            const stack = cell.stack
            tryCompare(stack, "depth", 2)
            tryCompare(stack, "busy", false)
            const list = Tree.listView(stack.currentItem)
            tryVerify(() => list.itemAtIndex(2) !== null)
            mouseClick(list.itemAtIndex(2))
            tryCompare(stack, "depth", 1)
            compare(device.calls, ["startPeriod.index=2", "startPeriod.selected:2"])
        }

        function test_theTableHasThreeEqualColumns() {
            device.current.append({ name: "VR_1.vmr", createTime: "2025-01-14 09:31:00", size: "1 KB" })
            device.current.writing = true
            const table = Tree.find(currentBlock(), i => i.widthCell !== undefined && i.currentIndex !== undefined)
            const c = (table.width - 8) / 3
            compare(table.widthCell, c)
            tryCompare(table, "height", 2 * style.size.height.cell)
            tryVerify(() => Tree.text(table, "VR_1.vmr"))
            const name = Tree.text(table, "VR_1.vmr")
            const created = Tree.text(table, "2025-01-14 09:31:00")
            const size = Tree.text(table, "1 KB")
            compare([name.x, created.x, size.x].map(x => Math.round(x)), [2, 4 + c, 6 + 2 * c].map(x => Math.round(x)))
            verify(name.font.bold && created.font.bold && size.font.bold)
            const title = Tree.text(table, "Created (UTC)")
            compare(title.color, style.color.general.primary)
            compare(title.font.pointSize, style.size.text.label + 1)
            device.current.clear()
            tryCompare(table, "height", style.size.height.cell)
        }

        function durationField() {
            return Tree.find(sessionBlock(), i => i.validator !== undefined && i.validator !== null && i.echoMode !== undefined)
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const ch of text)
                keyClick(ch)
        }

        function test_theRecordParametersAreFourRows() {
            const session = sessionBlock()
            compare(session.height, 4 * style.size.height.cell)
            const texts = Tree.texts(session)
            for (const name of ["emmMode", "File duration, min", "File name prefix", "fnameMode", "Static", "60", "VR"])
                verify(texts.indexOf(name) >= 0, name)
            const field = durationField()
            fuzzyCompare(field.width, session.width * 0.2, 0.5)
        }

        function test_theDurationIsCheckedAsItIsTyped_data() {
            return [
                { tag: "too long", text: "1500", status: ["error:File duration must be no greater than 1440"] },
                { tag: "the longest", text: "1440", status: [] },
                { tag: "none", text: "0", status: [] },
                { tag: "a day less a minute", text: "1439", status: [] },
            ]
        }

        function test_theDurationIsCheckedAsItIsTyped(data) {
            const field = durationField()
            type(field, data.text)
            compare(device.only("error").filter(e => e !== "error:"), data.status)
            compare(field.text, data.text, "the field keeps what was typed")
            compare(device.only("fileDuration="), [])
        }

        function test_aCommittedDurationClearsTheStatusLine() {
            const field = durationField()
            type(field, "1500")
            compare(device.calls, ["error:File duration must be no greater than 1440"])
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            keyClick("0")
            compare(field.text, "150")
            compare(device.calls.length, 1, "the red text stays")
            keyClick(Qt.Key_Return)
            compare(device.calls, ["error:File duration must be no greater than 1440", "fileDuration=150", "error:"])
            compare(device.session.fileDuration.value, "150")
        }

        function test_anUnchangedDurationWritesNothing() {
            const field = durationField()
            type(field, "60")
            keyClick(Qt.Key_Return)
            compare(device.calls, [])
        }

        function test_thePrefixNeverTouchesTheStatusLine() {
            const field = Tree.find(sessionBlock(), i => i.echoMode !== undefined && i.text === "VR")
            type(field, "BASE")
            keyClick(Qt.Key_Return)
            compare(device.calls, ["fnamePrefix=BASE"])
        }
    }
}
