import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The terminal of terminal mode against a device of any family: the mode's own
// history, line end and upper-casing, the raw "+++", the Tools toggle and
// panel beside the output area, and the side panel's rules.
Item {
    id: root

    width: 1000
    height: 600

    readonly property var standIn: mainModel
    readonly property Item contentItem: holder

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    Item {
        id: holder

        anchors.fill: parent
    }

    TestCase {
        name: "TerminalModePage"
        when: windowShown

        property var page: null

        function createPage(family) {
            device.reset(family)
            return createAgain()
        }

        // A new page on the models as they are: what a reconnection does.
        function createAgain() {
            if (page)
                page.destroy()
            const component = device.component("qrc:/main/Qml/TerminalMode.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = createTemporaryObject(component, holder)
            verify(page)
            tryVerify(() => named("command") !== null)
            return page
        }

        function named(name) {
            return Tree.find(page, i => i.objectName === name)
        }

        function click(name) {
            mouseClick(named(name))
        }

        function content() {
            return named("terminalToolbar").parent
        }

        function xOf(item) {
            return item.mapToItem(content(), 0, 0).x
        }

        function yOf(item) {
            return item.mapToItem(content(), 0, 0).y
        }

        function type(text) {
            const field = named("command")
            mouseClick(field, 20, field.height / 2)
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of text)
                keyClick(c)
            keyClick(Qt.Key_Return)
        }

        function sends() {
            return device.calls.filter(c => c.startsWith("send:"))
        }

        function familyHistories() {
            return ["sino", "javad", "velmar", "velmarModem"].map(f => device.recent[f].values.length)
        }

        function test_commandsGoWithTheChosenLineEndIntoTheModesHistory_data() {
            return [
                { tag: "Sino", family: "sino" },
                { tag: "Javad", family: "javad" },
                { tag: "Velmar", family: "velmar" },
                { tag: "VelmarModem", family: "velmarModem" },
                { tag: "unrecognised device", family: "" },
            ]
        }

        function test_commandsGoWithTheChosenLineEndIntoTheModesHistory(data) {
            createPage(data.family)
            device.endLine.index = 1
            device.clear()
            type("ver")
            compare(device.calls, ["terminalMode.add:ver", "cmdSent", "fullString:ver,false", 'send:"ver\\r"'])
            compare(device.modeRecent.values, ["ver"])
            compare(familyHistories(), [0, 0, 0, 0])

            // Upper-casing is the mode's option and holds for every device;
            // the field keeps what was typed.
            device.modeConfig.commandToUpperCase = true
            device.clear()
            type("pos,1")
            compare(sends(), ['send:"POS,1\\r"'])
            compare(device.modeRecent.values[0], "POS,1")
            compare(named("command").text, "pos,1")
            // The page sets' option does not reach terminal mode.
            device.modeConfig.commandToUpperCase = false
            device.config.commandToUpperCase = true
            device.clear()
            type("abc")
            compare(sends(), ['send:"abc\\r"'])
        }

        function test_plusesSendExactlyThemWhateverTheLineEnd_data() {
            return [
                { tag: "CR LF", index: 0, custom: "" },
                { tag: "custom", index: 4, custom: "#" },
            ]
        }

        function test_plusesSendExactlyThemWhateverTheLineEnd(data) {
            createPage("velmarModem")
            device.endLine.index = data.index
            device.endLine.customSign = data.custom
            device.modeConfig.commandToUpperCase = true
            device.clear()
            click("pluses")
            compare(device.calls, ['send:"+++"'])
            compare(device.modeRecent.values, [])
        }

        // A pick from the history with auto-send sends once: the send's own
        // add() must not count as another pick.
        function test_autoSendOfAPickSendsOnce() {
            createPage("javad")
            device.modeRecent.values = ["first", "second"]
            device.modeRecent.pickOnAdd = true
            device.modeConfig.autoSendRecentCommand = true
            device.clear()
            device.modeRecent.index = 1
            compare(sends(), ['send:"second\\r\\n"'])
        }

        function test_outputAreaEndsAtTheToolsPanel() {
            createPage("sino")
            const W = content().width
            const area = named("inputTextArea")
            const tools = named("tools")
            verify(!tools.visible)
            compare(xOf(area) + area.width, W)

            device.tools.active = true
            verify(tools.visible)
            compare(tools.width, W * 0.3)
            compare(xOf(tools) + tools.width, W)
            compare(xOf(area) + area.width, xOf(tools) - 2)
            compare(yOf(tools), yOf(area))
            compare(tools.height, area.height)
            compare(named("toolsTitle").text, "Tools")

            device.tools.active = false
            compare(xOf(area) + area.width, W)
        }

        function test_toolsToggle() {
            createPage("javad")
            const toggle = named("toolsToggle")
            const toolbar = named("terminalToolbar")
            const colors = root.standIn.collection.style.color
            // 40 px left of Recent on the desktop.
            compare(xOf(named("recent")) - (xOf(toggle) + toggle.width), 40)
            compare(toggle.srcUp, "qrc:/assets/toolsU.svg")
            compare(toggle.srcFocus, "qrc:/assets/toolsF.svg")
            compare(toggle.srcDisable, "qrc:/assets/toolsX.svg")
            verify(Qt.colorEqual(toggle.color, colors.general.tertiary))

            click("toolsToggle")
            verify(device.tools.active)
            verify(named("tools").visible)
            compare(toggle.srcUp, "qrc:/assets/toolsA2.svg")
            verify(Qt.colorEqual(toggle.color, colors.general.secondary))
            // The pointer still rests on it: the hover icon.
            const image = Tree.find(toggle, i => i.source !== undefined && String(i.source).indexOf("tools") >= 0)
            compare(String(image.source), "qrc:/assets/toolsF.svg")

            click("toolsToggle")
            verify(!device.tools.active)
            verify(!named("tools").visible)
            compare(toggle.srcUp, "qrc:/assets/toolsU.svg")
            verify(Qt.colorEqual(toggle.color, colors.general.tertiary))

            // Disabled with the window's content (a file dialog is open).
            toolbar.parent.enabled = false
            verify(!toggle.enabled)
            verify(Qt.colorEqual(toggle.color, colors.disable.secondary))
            compare(String(image.source), "qrc:/assets/toolsX.svg")
            toolbar.parent.enabled = true
        }

        function test_aNewConnectionShowsTheToolsAsTheyWereLeft() {
            createPage("velmar")
            click("toolsToggle")
            device.tools.velmarModem.expanded = true
            device.mainModel.responsedRawData("old text")
            createAgain()
            verify(named("tools").visible)
            verify(device.tools.velmarModem.expanded)
            compare(named("textTerminal").text, "")
            compare(named("sidePanel").depth, 1)
            // The section is offered whatever the device; its document comes
            // with the modem's pages and is loaded from there.
            const sections = named("toolSections")
            compare(sections.count, 1)
            compare(sections.model[0].title, "Velmar Modem")
            compare(sections.model[0].props.model, device.tools.velmarModem)
        }

        function test_sidePanelPagesAreTheModes() {
            createPage("javad")
            const panel = named("sidePanel")
            click("recent")
            compare(panel.depth, 2)
            compare(panel.currentItem.model, device.modeRecent)
            // Config replaces it, with both switches for any device.
            click("config")
            compare(panel.depth, 2)
            compare(panel.currentItem.name, "Config")
            tryVerify(() => Tree.find(panel.currentItem, i => i.objectName === "upperCaseRow" && i.visible) !== null)
            verify(Tree.find(panel.currentItem, i => i.objectName === "autoSendRow") !== null)
            click("config")
            compare(panel.depth, 1)

            click("scripts")
            compare(panel.currentItem.name, "Scripts")
            verify(Tree.find(panel.currentItem, i => i.model === device.modeScripts) !== null)
            click("scripts")
            compare(panel.depth, 1)
        }

        // With a page open, a click on the Tools toggle closes the page and
        // flips the panel; one on play/pause or the output area only closes.
        function test_clicksBesideAnOpenPage() {
            createPage("sino")
            const panel = named("sidePanel")
            click("config")
            verify(!named("commandLine").enabled)
            verify(!named("inputTextArea").enabled)
            verify(named("terminalToolbar").enabled)
            click("toolsToggle")
            compare(panel.depth, 1)
            verify(device.tools.active)
            verify(named("commandLine").enabled)

            // The open page covers the Tools panel.
            click("recent")
            const tools = named("tools")
            compare(xOf(panel), xOf(tools))
            verify(yOf(panel) < yOf(tools))
            compare(yOf(panel) + panel.height, yOf(tools) + tools.height)

            device.clear()
            click("action")
            compare(panel.depth, 1)
            verify(device.modeTerminal.active)
            compare(device.calls, [])
        }

        function test_activityFollowsThePage() {
            createPage("javad")
            compare(device.calls.filter(c => c.startsWith("mode.")), ["mode.update"])
            device.clear()
            device.toolbar.previousPage = Enums.LastActivePage.Terminal
            device.toolbar.lastActivePage = Enums.LastActivePage.Menu
            compare(device.calls, ["mode.idle"])
            verify(!page.children[0].visible)
        }
    }
}
