import QtQuick
import QtQuick.Controls
import QtTest
import "../shared/Tree.js" as Tree

// The enumeration picker: a value cell that opens the list of choices as a page.
Item {
    id: root

    width: 600
    height: 500

    Journal {
        id: journal
    }

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: Item {
            id: home

            TextInput {
                id: field

                width: 100
                height: 30
                text: "edited"
                onEditingFinished: journal.add("field.editingFinished")
            }

            Column {
                id: rows

                y: 40
                width: 400
            }
        }
    }

    Component {
        id: selectedMethod

        QtObject {
            property string name: "Baud rate"
            property int index: 1
            property var values: ["9600", "19200", "115200"]

            onIndexChanged: journal.add("index=" + index + " depth=" + stack.depth)

            function selected(row) {
                journal.add("selected(" + row + ") depth=" + stack.depth)
            }
        }
    }

    Component {
        id: selectedSignal

        QtObject {
            property int index: 0
            property var values: ["N", "S"]

            signal selected(int row)

            onIndexChanged: journal.add("index=" + index)
            onSelected: row => journal.add("signal(" + row + ")")
        }
    }

    Component {
        id: noSelected

        QtObject {
            property string name: "Parity"
            property int index: 0
            property var values: ["None", "Even", "Odd"]

            onIndexChanged: journal.add("index=" + index)
        }
    }

    Component {
        id: selectedWithoutArgument

        // Like the recent-commands model: takes no argument and returns a value.
        QtObject {
            property int index: 0
            property var values: ["ver", "reset"]

            onIndexChanged: journal.add("index=" + index)

            function selected() {
                journal.add("selected(" + arguments.length + " args)")
                return "sent"
            }
        }
    }

    Component {
        id: selectedNotCallable

        QtObject {
            property int index: 0
            property var values: ["A", "B"]
            property bool selected: true

            onIndexChanged: journal.add("index=" + index)
        }
    }

    Component {
        id: selectedThrows

        QtObject {
            property int index: 0
            property var values: ["A", "B"]

            onIndexChanged: journal.add("index=" + index)

            function selected(row) {
                journal.add("selected(" + row + ")")
                throw new Error("device refused")
            }
        }
    }

    Component {
        id: aliased

        QtObject {
            property string name: "Line end"
            property int index: 2
            property var values: ["\\r", "\\n", "\\r\\n"]
            property var aliases: ["CR", "LF", "CR LF"]
        }
    }

    TestCase {
        name: "EnumPicker"
        when: windowShown

        function init() {
            journal.clear()
        }

        function cleanup() {
            tryCompare(stack, "busy", false)
            while (stack.depth > 1)
                stack.pop(null, StackView.Immediate)
            rows.enabled = true
        }

        function make(url, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, rows, Object.assign({ stack: stack }, props))
            verify(object, url)
            return object
        }

        function openList(cell) {
            tryCompare(stack, "busy", false)
            mouseClick(cell)
            tryCompare(stack, "depth", 2)
            tryCompare(stack, "busy", false)
            const list = Tree.listView(stack.currentItem)
            verify(list, "the pushed page holds the list")
            tryVerify(() => list.count === 0 || list.itemAtIndex(0) !== null)
            return list
        }

        function choose(list, row) {
            const item = list.itemAtIndex(row)
            verify(item, "row " + row)
            mouseClick(item)
        }

        function test_choiceWritesIndexThenCallsSelectedThenCloses() {
            const model = createTemporaryObject(selectedMethod, root)
            const cell = make("Enum/Cell.qml", { model: model, width: 200 })
            choose(openList(cell), 2)
            compare(journal.entries, ["index=2 depth=2", "selected(2) depth=2"])
            tryCompare(stack, "depth", 1)
            compare(cell.value, "115200")
        }

        function test_choosingTheCurrentRowOnlyCloses() {
            const model = createTemporaryObject(selectedMethod, root)
            const cell = make("Enum/Cell.qml", { model: model, width: 200 })
            choose(openList(cell), 1)
            tryCompare(stack, "depth", 1)
            compare(journal.entries, [])
            compare(model.index, 1)
        }

        function test_anyKindOfSelectedMemberIsHandled_data() {
            return [
                { tag: "signal", component: selectedSignal, calls: ["index=1", "signal(1)"] },
                { tag: "no selected", component: noSelected, calls: ["index=1"] },
                { tag: "selected without argument, with a result", component: selectedWithoutArgument,
                  calls: ["index=1", "selected(1 args)"] },
                { tag: "selected not callable", component: selectedNotCallable, calls: ["index=1"] },
                { tag: "selected throws", component: selectedThrows, calls: ["index=1", "selected(1)"] },
            ]
        }

        function test_anyKindOfSelectedMemberIsHandled(data) {
            const model = createTemporaryObject(data.component, root)
            const cell = make("Enum/Cell.qml", { model: model, width: 200 })
            if (data.tag === "selected throws")
                ignoreWarning(/selected\(1\):.*device refused/)
            choose(openList(cell), 1)
            compare(journal.entries, data.calls)
            compare(model.index, 1)
            tryCompare(stack, "depth", 1)
        }

        function test_aliasesAreListedWhileTheCellShowsTheValue() {
            const model = createTemporaryObject(aliased, root)
            const cell = make("Enum/Cell.qml", { model: model, width: 200 })
            compare(Tree.texts(cell), ["\\r\\n"])
            const list = openList(cell)
            compare(list.count, 3)
            compare(Tree.texts(list.itemAtIndex(0)), ["CR"])
            compare(Tree.texts(list.itemAtIndex(2)), ["CR LF"])
            choose(list, 0)
            tryCompare(stack, "depth", 1)
            compare(model.index, 0)
            compare(Tree.texts(cell), ["\\r"])
        }

        function test_onlyTheCurrentRowIsMarked_data() {
            return [
                { tag: "inside", index: 1, marked: [false, true, false] },
                { tag: "negative", index: -1, marked: [false, false, false] },
                { tag: "past the end", index: 3, marked: [false, false, false] },
            ]
        }

        function test_onlyTheCurrentRowIsMarked(data) {
            const model = createTemporaryObject(noSelected, root, { index: data.index })
            const cell = make("Enum/Cell.qml", { model: model, width: 200 })
            compare(cell.value, data.index === 1 ? "Even" : "")
            const list = openList(cell)
            const secondary = mainModel.collection.style.color.general.secondary
            for (let row = 0; row < 3; ++row) {
                const fill = list.itemAtIndex(row).color
                compare(Qt.colorEqual(fill, secondary), data.marked[row], "row " + row)
                if (!data.marked[row])
                    compare(fill.a, 0, "row " + row + " is transparent")
            }
        }

        function test_emptyAliasesShowAnEmptyList() {
            const model = createTemporaryObject(aliased, root, { aliases: [] })
            const cell = make("Enum/Cell.qml", { model: model, width: 200 })
            compare(openList(cell).count, 0)
        }

        function test_pageTitleComesFromTheCellOrTheModel_data() {
            return [
                { tag: "cell name", component: noSelected, props: { name: "Port parity" }, title: "Port parity" },
                { tag: "model name", component: noSelected, props: {}, title: "Parity" },
                { tag: "no name at all", component: selectedSignal, props: {}, title: "" },
            ]
        }

        function test_pageTitleComesFromTheCellOrTheModel(data) {
            const model = createTemporaryObject(data.component, root)
            const cell = make("Enum/Cell.qml", Object.assign({ model: model, width: 200 }, data.props))
            openList(cell)
            compare(stack.currentItem.name, data.title)
            compare(stack.currentItem.model, model)
        }

        function test_pageOpenedWithoutANameFallsBackToTheModelsName_data() {
            return [
                { tag: "named model", component: noSelected, page: "Enum/Page.qml", title: "Parity" },
                { tag: "unnamed model", component: selectedSignal, page: "Enum/Page.qml", title: "[undefined]" },
                { tag: "named model, Android page", component: noSelected, page: "Enum/Android/Page.qml", title: "Parity" },
                { tag: "unnamed model, Android page", component: selectedSignal, page: "Enum/Android/Page.qml",
                  title: "[undefined]" },
            ]
        }

        function test_pageOpenedWithoutANameFallsBackToTheModelsName(data) {
            const model = createTemporaryObject(data.component, root)
            stack.push("qrc:/main/Qml/Components/" + data.page, { stack: stack, model: model })
            tryCompare(stack, "depth", 2)
            compare(stack.currentItem.name, data.title)
            compare(Tree.texts(stack.currentItem)[0], data.title)
            const list = Tree.listView(stack.currentItem)
            compare(list.count, model.values.length, "the page lists the model's values")
            tryCompare(stack, "busy", false)
            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 1)
            compare(model.index, 0, "closing by Escape changes nothing")
        }

        function test_cellTakesTheFocusSoAnEditFinishesBeforeTheListCovers() {
            const model = createTemporaryObject(noSelected, root)
            const cell = make("Enum/Cell.qml", { model: model, width: 200 })
            field.forceActiveFocus()
            verify(field.activeFocus)
            mouseClick(cell)
            compare(journal.entries, ["field.editingFinished"])
            tryCompare(stack, "depth", 2)
            verify(!field.activeFocus)
            verify(stack.currentItem.activeFocus || Tree.find(stack.currentItem, item => item.activeFocus),
                   "the pushed page holds the focus")
        }

        function test_disabledCellIsGreyAndDoesNotOpen() {
            const model = createTemporaryObject(noSelected, root)
            const cell = make("Enum/Cell.qml", { model: model, width: 200 })
            const arrow = Tree.image(cell, "right.svg")
            const value = Tree.find(cell, item => item.text === "None")
            compare(arrow.opacity, 0.45)
            compare(value.color, value.styleColor)
            rows.enabled = false
            compare(arrow.opacity, 0.2)
            verify(Qt.colorEqual(value.color, mainModel.collection.style.color.disable.primary))
            mouseClick(cell)
            wait(50)
            compare(stack.depth, 1)
        }

        function test_cellGeometry() {
            const model = createTemporaryObject(noSelected, root)
            const cell = make("Enum/Cell.qml", { model: model })
            compare(cell.width, rows.width / 2)
            compare(cell.height, mainModel.collection.style.size.height.cell)
            const arrow = Tree.image(cell, "right.svg")
            compare(arrow.height, cell.height * 0.34)
            compare(arrow.x + arrow.width, cell.width)
            const value = Tree.find(cell, item => item.text === "None")
            compare(value.x + value.width, arrow.x - 4)
            compare(value.width, cell.width - arrow.width)
        }

        function test_paramRowSplitsNameAndCell() {
            const model = createTemporaryObject(noSelected, root)
            const row = make("Enum/Param.qml", { model: model })
            compare(row.width, 400)
            compare(row.height, mainModel.collection.style.size.height.cell)
            const name = Tree.find(row, item => item.text === "Parity")
            const value = Tree.find(row, item => item.text === "None")
            compare(name.x, 2)
            compare(name.width, 400 - 200 - 4)
            const cell = value.parent
            compare(cell.width, 200)
            compare(cell.x, 400 - 2 - 200)
            compare(name.x + name.width, cell.x)
            mouseClick(cell)
            tryCompare(stack, "depth", 2)
            compare(stack.currentItem.name, "Parity")
        }

        function test_dynamicRowGrowsWithItsNameAndNeverOverlapsTheCell_data() {
            return [
                { tag: "short name", name: "Mode" },
                { tag: "long name", name: "The elevation mask below which satellites are ignored for the position solution of the rover" },
            ]
        }

        function test_dynamicRowGrowsWithItsNameAndNeverOverlapsTheCell(data) {
            const model = createTemporaryObject(noSelected, root)
            const row = make("Enum/ParamDynHgt.qml", { model: model, name: data.name, widthValue: 400 * 0.3 })
            const name = Tree.find(row, item => item.text === data.name)
            const cell = Tree.find(row, item => item.text === "None").parent
            compare(cell.width, 120)
            compare(cell.y, 0)
            compare(cell.height, mainModel.collection.style.size.height.cell)
            compare(name.height, name.implicitHeight)
            verify(name.y >= 0, "the name starts inside the row")
            compare(row.height, Math.max(name.height, cell.height))
            verify(name.y + name.height <= row.height)
            if (data.tag === "long name") {
                verify(name.lineCount > 2, "wraps without a line limit: " + name.lineCount)
                verify(!name.truncated)
                verify(row.height > cell.height)
            } else {
                compare(name.y + name.height / 2, cell.height / 2)
            }
        }
    }
}
