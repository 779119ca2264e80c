import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Terminal page: its frame, its toolbar, and the side panel in which the
// Recent, Scripts and Config buttons and the Javad line end open one page at a
// time, closed again by a click beside it.
Item {
    id: root

    width: 1000
    height: 600

    readonly property var standIn: mainModel
    // Where popups and dialogs of the page look for the window's content.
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
        name: "TerminalPage"
        when: windowShown

        property var page: null

        function createPage(family) {
            device.reset(family)
            const component = device.component("qrc:/main/Qml/Terminal.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = createTemporaryObject(component, holder, { "page": Enums.LastActivePage.Terminal })
            verify(page)
            return page
        }

        function named(name) {
            return Tree.find(page, i => i.objectName === name)
        }

        function stack() {
            return named("sidePanel")
        }

        function click(name) {
            mouseClick(named(name))
        }

        // A click at a point of the page.
        function clickAt(x, y) {
            mouseClick(page, x, y)
        }

        function content() {
            return named("terminalToolbar").parent
        }

        function topLeft(item) {
            return item.mapToItem(content(), 0, 0)
        }

        function viewEnabled() {
            return named("commandLine").enabled && named("inputTextArea").enabled
        }

        function test_frameLayout() {
            createPage("velmar")
            const c = content()
            const W = c.width, H = c.height
            const toolbar = named("terminalToolbar")
            const line = named("commandLine")
            const area = named("inputTextArea")
            const panel = stack()
            compare(topLeft(toolbar).y, 0)
            compare(toolbar.width, W)
            compare(toolbar.height, 48)
            compare(topLeft(line).y, toolbar.height + 2)
            compare(line.height, 50)
            compare(line.width, W)
            compare(topLeft(area).y, topLeft(line).y + 52)
            compare(topLeft(area).y + area.height, H)
            compare(panel.width, W * 0.3)
            compare(topLeft(panel).x + panel.width, W)
            compare(topLeft(panel).y, topLeft(line).y)
            compare(panel.height, H - toolbar.height - 2)
            compare(panel.depth, 1)
        }

        function test_toolbarLayout() {
            createPage("velmar")
            const toolbar = named("terminalToolbar")
            const at = name => named(name).mapToItem(toolbar, 0, 0).x
            const size = toolbar.height * 0.8
            compare(named("action").width, size)
            compare(at("action"), 10)
            compare(at("clear"), 10 + size + 10)
            compare(at("logging"), at("clear") + size + 30)
            compare(at("config") + size, toolbar.width - 10)
            compare(at("scripts") + size, at("config") - 10)
            compare(at("recent") + size, at("scripts") - 10)
        }

        function test_playPause() {
            createPage("velmar")
            const action = named("action")
            compare(action.srcUp, "qrc:/assets/pauseU.svg")
            compare(action.srcFocus, "qrc:/assets/pauseF.svg")
            compare(action.srcDisable, "qrc:/assets/pauseX.svg")
            click("action")
            verify(!device.terminal.active)
            compare(action.srcUp, "qrc:/assets/playU.svg")
            compare(action.srcFocus, "qrc:/assets/playF.svg")
            compare(action.srcDisable, "qrc:/assets/playX.svg")
            click("action")
            verify(device.terminal.active)
        }

        function test_clearEmptiesTheAreaAlsoWhilePaused() {
            createPage("velmar")
            const text = Tree.find(page, i => i.objectName === "textTerminal")
            device.mainModel.responsedRawData("some text")
            tryCompare(text, "text", "some text")
            click("action")
            click("clear")
            compare(text.text, "")
        }

        function test_panelButtons() {
            createPage("velmar")
            const panel = stack()
            click("recent")
            compare(panel.depth, 2)
            compare(panel.currentItem.model, device.recent.velmar)
            compare(panel.currentItem.name, "Recent commands")
            verify(!viewEnabled())
            click("recent")
            compare(panel.depth, 1)
            verify(viewEnabled())

            click("recent")
            click("scripts")
            compare(panel.depth, 2)
            compare(panel.currentItem.name, "Scripts")
            click("config")
            compare(panel.depth, 2)
            compare(panel.currentItem.name, "Config")
            verify(!viewEnabled())
            click("config")
            compare(panel.depth, 1)
            verify(viewEnabled())
        }

        // Beside an open page, a click closes it and nothing else happens.
        function test_leftOfThePanelAClickOnlyCloses_data() {
            return [
                { tag: "output area", target: "inputTextArea" },
                { tag: "command line", target: "command" },
                { tag: "play/pause", target: "action" },
                { tag: "clear", target: "clear" },
            ]
        }

        function test_leftOfThePanelAClickOnlyCloses(data) {
            createPage("velmar")
            device.mainModel.responsedRawData("kept")
            const text = Tree.find(page, i => i.objectName === "textTerminal")
            tryCompare(text, "text", "kept")
            click("config")
            device.clear()
            click(data.target)
            compare(stack().depth, 1)
            verify(viewEnabled())
            compare(device.calls, [])
            verify(device.terminal.active)
            compare(text.text, "kept")
            compare(text.selectedText, "")
            verify(!named(data.target).activeFocus)
            verify(!text.activeFocus)
        }

        function test_aboveThePanelAClickCloses() {
            createPage("velmar")
            const toolbar = named("terminalToolbar")
            const panelX = stack().mapToItem(page, 0, 0).x
            const recentX = named("recent").mapToItem(page, 0, 0).x
            // An empty spot of the toolbar's right part, and the gap above the panel.
            for (const point of [Qt.point(panelX + 5, toolbar.mapToItem(page, 0, 0).y + 5),
                                 Qt.point(recentX - 5, stack().mapToItem(page, 0, 0).y - 1)]) {
                click("recent")
                compare(stack().depth, 2)
                clickAt(point.x, point.y)
                compare(stack().depth, 1)
            }
            // The panel buttons there keep their own rule.
            click("recent")
            click("scripts")
            compare(stack().depth, 2)
            compare(stack().currentItem.name, "Scripts")
        }

        function test_thePanelByItsOwnMeans() {
            createPage("velmar")
            click("config")
            keyClick(Qt.Key_Escape)
            compare(stack().depth, 1)
            device.recent.velmar.values = ["a", "b"]
            click("recent")
            tryVerify(() => !stack().busy)
            const list = Tree.listView(stack().currentItem)
            mouseClick(list.itemAtIndex(1))
            compare(stack().depth, 1)
            compare(device.recent.velmar.index, 1)
            verify(viewEnabled())
        }

        function test_familyModels_data() {
            return [
                { tag: "Sino", family: "sino" },
                { tag: "Javad", family: "javad" },
                { tag: "Velmar", family: "velmar" },
                { tag: "VelmarModem", family: "velmarModem" },
                { tag: "none", family: "" },
            ]
        }

        function test_familyModels(data) {
            createPage(data.family)
            compare(named("recent").model, data.family ? device.recent[data.family] : null)
            compare(named("scripts").model, data.family ? device.scripts[data.family] : null)
            compare(named("config").model, device.config)
        }

        function test_javadLineEndOpensInThePanel() {
            createPage("javad")
            click("signCell")
            compare(stack().depth, 2)
            compare(stack().currentItem.model, device.endLine)
            verify(!viewEnabled())
            click("recent")
            compare(stack().depth, 2)
            compare(stack().currentItem.model, device.recent.javad)
        }

        // Another page and back: the side page is still open.
        function test_aHiddenPageKeepsItsPanel() {
            createPage("velmar")
            click("scripts")
            device.toolbar.lastActivePage = Enums.LastActivePage.Satellites
            verify(!page.visible)
            device.toolbar.lastActivePage = Enums.LastActivePage.Terminal
            compare(stack().depth, 2)
            verify(!viewEnabled())
        }

        function test_activity() {
            createPage("velmar")
            compare(device.calls, ["terminal.update"])
            device.toolbar.previousPage = Enums.LastActivePage.Terminal
            device.toolbar.lastActivePage = Enums.LastActivePage.Satellites
            compare(device.calls, ["terminal.update", "terminal.idle"])
        }

        function test_anOpenPanelStillShowsReceivedText() {
            createPage("velmar")
            click("recent")
            device.mainModel.responsedRawData("arrives")
            tryCompare(Tree.find(page, i => i.objectName === "textTerminal"), "text", "arrives")
        }
    }
}
