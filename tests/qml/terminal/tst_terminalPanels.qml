import QtQuick
import QtQuick.Controls
import QtTest
import "../shared/Tree.js" as Tree

// The contents of the Config and Scripts side pages, opened as the toolbar
// opens them: a framed page on a stack, created anew each time.
Item {
    id: root

    width: 400
    height: 600

    readonly property var standIn: mainModel

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    StackView {
        id: stack

        width: 300
        height: 509 // the page block's frame and title bar over 450 of content
        initialItem: Item {}
    }

    TestCase {
        name: "TerminalPanels"
        when: windowShown

        function init() {
            device.reset("velmar")
            stack.pop(null)
        }

        function open(source, props, dynamicHeight) {
            const page = device.openPage(stack, source, props, dynamicHeight)
            verify(page)
            tryVerify(() => !stack.busy)
            return page
        }

        function named(item, name) {
            return Tree.find(item, i => i.objectName === name)
        }

        function switchOf(row) {
            return Tree.find(row, i => i.checked !== undefined && i.toggle !== undefined)
        }

        function scriptsPage(scripts, model) {
            if (model === undefined)
                model = device.scripts.velmar
            if (model)
                model.fill(scripts)
            device.clear()
            return open("qrc:/main/Qml/Terminal/Scripts/Block.qml",
                                   { "modelTerminal": device.terminal, "model": model, "stack": stack }, false)
        }

        function test_configRowsPerFamily_data() {
            return [
                { tag: "Sino", family: "sino", upperCase: false },
                { tag: "Javad", family: "javad", upperCase: false },
                { tag: "Velmar", family: "velmar", upperCase: true },
                { tag: "VelmarModem", family: "velmarModem", upperCase: false },
            ]
        }

        function test_configRowsPerFamily(data) {
            device.reset(data.family)
            const page = open("qrc:/main/Qml/Terminal/Config/Block.qml", { "model": device.config }, true)
            const recent = named(page, "autoSendRow")
            verify(Tree.text(recent, "Auto-send recent command"))
            compare(recent.y, 6)
            const upper = named(page, "upperCaseRow")
            compare(upper !== null, data.upperCase)
            if (upper) {
                verify(Tree.text(upper, "Always send the command in uppercase"))
                compare(upper.mapToItem(recent.parent, 0, 0).y, recent.y + recent.height + 6)
            }
        }

        function test_switchesWriteAndFollowTheModel() {
            device.reset("velmar")
            const page = open("qrc:/main/Qml/Terminal/Config/Block.qml", { "model": device.config }, true)
            const autoSend = switchOf(named(page, "autoSendRow"))
            const upper = switchOf(named(page, "upperCaseRow"))
            mouseClick(autoSend)
            verify(device.config.autoSendRecentCommand)
            mouseClick(upper)
            verify(device.config.commandToUpperCase)
            mouseClick(autoSend)
            verify(!device.config.autoSendRecentCommand)
            device.config.commandToUpperCase = false
            verify(!upper.checked)
            device.config.autoSendRecentCommand = true
            verify(autoSend.checked)
        }

        function test_scriptsListSelectsAndSteps() {
            const page = scriptsPage([{ name: "one", commands: ["a"] }, { name: "two", commands: ["b", "c"] },
                                      { name: "three", commands: [] }])
            const files = named(page, "files")
            compare(files.currentIndex, 0)
            compare(device.calls.slice().sort(), ["velmar.select:0", "velmar.update"])
            compare(Tree.texts(named(page, "commands")), ["a"])
            verify(files.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(files.currentIndex, 2)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(files.currentIndex, 0)
            compare(device.calls.slice(2), ["velmar.select:1", "velmar.select:2", "velmar.select:1", "velmar.select:0"])
            // A click on the current row calls nothing; on another, selects it.
            const list = Tree.listView(files)
            mouseClick(list.itemAtIndex(0))
            compare(device.calls.length, 6)
            mouseClick(list.itemAtIndex(1))
            compare(device.calls[6], "velmar.select:1")
            tryVerify(() => Tree.texts(named(page, "commands")).join() === "b,c")
            // The keys go on to the page: Escape closes it.
            keyClick(Qt.Key_Escape)
            compare(stack.depth, 1)
        }

        function test_sendSendsTheCurrentScriptAndCloses() {
            const page = scriptsPage([{ name: "one", commands: ["a"] }, { name: "two", commands: ["b"] }])
            keyClick(Qt.Key_Down)
            device.clear()
            mouseClick(named(page, "sendScript"))
            compare(device.calls, ["cmdSent", "velmar.send:1"])
            compare(stack.depth, 1)
        }

        function test_layout() {
            const page = scriptsPage([{ name: "one", commands: ["a"] }])
            const files = named(page, "files")
            const commands = named(page, "commands")
            const send = named(page, "sendScript")
            const block = files.parent
            compare(block.height, 450)
            compare(files.height, 200)
            compare(files.width, block.width)
            compare(commands.y, 204)
            compare(commands.y + commands.height, 400)
            compare(send.y, 400)
            compare(send.height, 50)
            compare(send.width, block.width / 2)
            compare(send.x, block.width / 4)
            compare(files.border.color, Qt.color("lightgray"))
        }

        function test_nothingToSend_data() {
            return [
                { tag: "no scripts", model: true },
                { tag: "no model", model: false },
            ]
        }

        function test_nothingToSend(data) {
            const page = scriptsPage([], data.model ? device.scripts.velmar : null)
            const files = named(page, "files")
            compare(files.count, 0)
            compare(files.currentIndex, -1)
            compare(files.border.color, Qt.color("transparent"))
            verify(!named(page, "sendScript").visible)
            verify(!named(page, "commands").visible)
        }

        function test_longTexts() {
            const name = "A script whose name goes on and on ".repeat(6).trim()
            const cmd = "a-command-that-is-long ".repeat(12)
            const page = scriptsPage([{ name: name, commands: [cmd] }])
            // A long name is cut after two lines in its one-cell row.
            const nameText = Tree.text(named(page, "files"), name)
            verify(nameText.truncated)
            verify(nameText.lineCount <= 2)
            compare(nameText.maximumLineCount, 2)
            const cmdText = Tree.find(named(page, "commands"), i => i.text === cmd)
            verify(!cmdText.truncated)
            verify(cmdText.lineCount > 2)
            compare(cmdText.parent.height, cmdText.height)
        }

        function test_scriptRowsStandBesideTheIndicator_data() {
            // The side panel of the minimum window, of the small desktop
            // window and of the small phone.
            return [
                { tag: "192 wide", width: 192 },
                { tag: "252 wide", width: 252 },
                { tag: "300 wide", width: 300 },
            ]
        }

        function test_scriptRowsStandBesideTheIndicator(data) {
            const names = ["Запрос NMEA: местоположение и спутники", "Сведения об устройстве",
                           "Список каналов и состояние приёмника"]
            for (let i = 0; i < 6; ++i)
                names.push("Скрипт " + i)
            const oldWidth = stack.width
            stack.width = data.width
            try {
                const page = scriptsPage(names.map(n => ({ name: n, commands: ["a"] })))
                const files = named(page, "files")
                const list = Tree.listView(files)
                const indicator = list.ScrollIndicator.vertical
                waitForRendering(list)
                // More rows than the list shows: the indicator is in sight.
                verify(list.contentHeight > list.height)
                verify(indicator.visible && indicator.contentItem.visible && indicator.width > 0)
                for (let i = 0; i < names.length; ++i) {
                    list.positionViewAtIndex(i, ListView.Contain)
                    const row = list.itemAtIndex(i)
                    verify(row, "row " + i)
                    const text = Tree.text(row, names[i])
                    verify(text, names[i])
                    verify(text.lineCount <= 2, names[i] + " keeps to two lines")
                    verify(text.height <= row.height + 0.5, names[i] + " stays in its row")
                    const right = text.mapToItem(list, text.width, 0).x
                    verify(right <= indicator.x + 0.5,
                           names[i] + " ends at " + right + ", the indicator starts at " + indicator.x)
                }
            } finally {
                stack.width = oldWidth
            }
        }

        function test_aLanguageChangeRefreshes() {
            scriptsPage([{ name: "one", commands: [] }])
            device.mainModel.appLanguageChanged()
            compare(device.calls.filter(c => c === "velmar.update").length, 2)
        }
    }
}
