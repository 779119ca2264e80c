import QtQuick
import QtQuick.Controls
import QtTest
import "../shared/Tree.js" as Tree

// Terminal mode's toolbar, command line and frame stand on the terminal's own
// documents: what those do must hold on the mode's models too, namely the walk
// through the mode's one history, the mode's line end with its custom field,
// the toolbar's places and the side panel's click areas.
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
        name: "TerminalModeLine"
        when: windowShown

        property var page: null

        function createPage(family) {
            device.reset(family)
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

        function content() {
            return named("terminalToolbar").parent
        }

        function topLeft(item) {
            return item.mapToItem(content(), 0, 0)
        }

        function type(text) {
            const field = named("command")
            mouseClick(field, 20, field.height / 2)
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of text)
                keyClick(c)
        }

        function test_keysAndWheelWalkTheModesHistory() {
            createPage("velmar")
            device.modeRecent.values = ["c", "b", "a"]
            device.recent.velmar.values = ["velmar's own"]
            const field = named("command")
            type("typed")
            device.clear()
            keyClick(Qt.Key_Up)
            compare(field.text, "c")
            compare(field.value, "c")
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(field.text, "a")
            keyClick(Qt.Key_Down)
            compare(field.text, "b")

            // Towards the operator: newer; away, or sideways only: older.
            mouseWheel(field, 30, field.height / 2, 0, -120)
            compare(field.text, "c")
            mouseWheel(field, 30, field.height / 2, 0, 120)
            compare(field.text, "b")
            mouseWheel(field, 30, field.height / 2, 120, 0)
            compare(field.text, "a")
            // Only the mode's history is asked, and nothing is sent.
            compare(device.calls.filter(c => c.startsWith("terminalMode.previous:")).length, 5)
            compare(device.calls.filter(c => c.startsWith("terminalMode.next:")).length, 2)
            compare(device.calls.length, 7)
        }

        function test_theModesLineEnd() {
            createPage("sino")
            const sign = named("sign")
            const custom = named("customSign")
            compare(sign.width, 80)
            verify(!custom.visible)
            compare(sign.x + sign.width, named("pluses").x - 16)
            compare(named("command").x + named("command").width, sign.x - 16)

            // The custom entry: the field shows and the selector widens.
            device.endLine.index = 4
            device.endLine.customSign = "\\r"
            verify(custom.visible)
            compare(sign.width, 128)
            compare(custom.text, "\\r")

            // Editing it changes the line end and sends nothing.
            mouseClick(custom)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            keyClick("n")
            device.clear()
            keyClick(Qt.Key_Return)
            compare(device.calls, ["customSign:\\n"])

            // The choice of line ends opens in the side panel and takes the
            // line out of use; a click beside it only closes it.
            const panel = named("sidePanel")
            mouseClick(named("signCell"))
            compare(panel.depth, 2)
            compare(panel.currentItem.model, device.endLine)
            verify(!named("commandLine").enabled)
            device.clear()
            mouseClick(named("command"))
            compare(panel.depth, 1)
            verify(named("commandLine").enabled)
            compare(device.calls, [])
        }

        function test_toolbarLayout() {
            createPage("javad")
            const toolbar = named("terminalToolbar")
            const at = name => named(name).mapToItem(toolbar, 0, 0).x
            const size = toolbar.height * 0.8
            compare(toolbar.width, content().width)
            compare(toolbar.height, 48)
            compare(at("action"), 10)
            compare(at("clear"), 10 + size + 10)
            compare(at("logging"), at("clear") + size + 30)
            compare(at("config") + size, toolbar.width - 10)
            compare(at("scripts") + size, at("config") - 10)
            compare(at("recent") + size, at("scripts") - 10)
            compare(at("toolsToggle") + size, at("recent") - 40)

            // Only the side-panel buttons count as its panel buttons.
            const centre = name => named(name).mapToItem(toolbar, size / 2, size / 2)
            for (const name of ["recent", "scripts", "config"])
                verify(toolbar.buttonsContain(centre(name)), name)
            for (const name of ["toolsToggle", "action", "clear"])
                verify(!toolbar.buttonsContain(centre(name)), name)
        }

        // The click areas lie beside the side panel, over everything else.
        function test_clickAreasBesideThePanel() {
            createPage("velmar")
            const W = content().width, H = content().height
            const panel = named("sidePanel")
            const left = named("leftClickArea")
            const upper = named("upperClickArea")
            compare(panel.width, W * 0.3)
            compare(topLeft(panel).x + panel.width, W)
            compare(topLeft(panel).y, topLeft(named("commandLine")).y)
            compare(panel.height, H - named("terminalToolbar").height - 2)
            compare(Qt.rect(topLeft(left).x, topLeft(left).y, left.width, left.height),
                    Qt.rect(0, 0, topLeft(panel).x, H))
            compare(Qt.rect(topLeft(upper).x, topLeft(upper).y, upper.width, upper.height),
                    Qt.rect(topLeft(panel).x, 0, W - topLeft(panel).x, topLeft(panel).y))
            verify(!left.enabled && !upper.enabled)
        }

        // Over everything beside an open page: a click there closes the page
        // and goes no further.
        function test_besideThePanelAClickOnlyCloses_data() {
            return [
                { tag: "output area", target: "inputTextArea" },
                { tag: "command line", target: "command" },
                { tag: "play/pause", target: "action" },
                { tag: "clear", target: "clear" },
            ]
        }

        function test_besideThePanelAClickOnlyCloses(data) {
            createPage("javad")
            device.mainModel.responsedRawData("kept")
            const text = named("textTerminal")
            tryCompare(text, "text", "kept")
            const panel = named("sidePanel")
            mouseClick(named("config"))
            compare(panel.depth, 2)
            device.clear()
            mouseClick(named(data.target))
            compare(panel.depth, 1)
            compare(device.calls, [])
            verify(device.modeTerminal.active)
            compare(text.text, "kept")
            compare(text.selectedText, "")
            verify(!named(data.target).activeFocus)
        }
    }
}
