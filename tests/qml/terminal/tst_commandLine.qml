import QtQuick
import QtQuick.Controls
import QtTest
import "../shared/Tree.js" as Tree

// The command line of the Terminal page: the line of each family, the order in
// which a command is recorded, announced and sent, the history walk and picks,
// the modem's command mode and the Javad line end.
Item {
    id: root

    width: 1000
    height: 300

    readonly property var standIn: mainModel
    readonly property Item contentItem: holder

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    Item {
        id: holder

        width: root.width
        height: 60
    }

    StackView {
        id: stack

        anchors.top: holder.bottom
        width: 300
        height: 200
        initialItem: Item {}
    }

    TestCase {
        name: "CommandLine"
        when: windowShown

        property var frame: null

        function init() {
            device.reset("velmar")
            stack.pop(null)
        }

        function createLine(family) {
            device.reset(family)
            const component = device.component("qrc:/main/Qml/Terminal/CommandLine.qml")
            compare(component.status, Component.Ready, component.errorString())
            frame = createTemporaryObject(component, holder, {
                "modelTerminal": device.terminal,
                "modelReceiver": device.mainModel.collection.receiver,
                "stack": stack
            })
            verify(frame)
            return frame
        }

        function field() {
            return Tree.find(frame, i => i.objectName === "command")
        }

        function named(name) {
            return Tree.find(frame, i => i.objectName === name)
        }

        function type(text) {
            const f = field()
            mouseClick(f, 20, f.height / 2)
            tryVerify(() => f.activeFocus)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of text)
                keyClick(c)
        }

        function sent() {
            return device.calls.filter(c => c.startsWith("send:"))
        }

        function test_eachFamilySendsInOrder_data() {
            // Javad and the modem end with the chosen line end (None here), the
            // receivers of the other two with CR LF whatever is chosen.
            return [
                { tag: "Sino", family: "sino", force: true, sent: "ver\r\n" },
                { tag: "Javad", family: "javad", force: false, sent: "ver" },
                { tag: "Velmar", family: "velmar", force: true, sent: "ver\r\n" },
                { tag: "VelmarModem", family: "velmarModem", force: false, sent: "ver" },
            ]
        }

        function test_eachFamilySendsInOrder(data) {
            createLine(data.family)
            device.endLine.index = 3
            type("ver")
            device.clear()
            keyClick(Qt.Key_Return)
            compare(device.calls, [data.family + ".add:ver", "cmdSent", "fullString:ver," + data.force,
                                   "send:" + JSON.stringify(data.sent)])
            compare(field().text, "ver")

            // The Send button does the same.
            device.clear()
            mouseClick(named("send"))
            compare(device.calls, [data.family + ".add:ver", "cmdSent", "fullString:ver," + data.force,
                                   "send:" + JSON.stringify(data.sent)])
        }

        function test_anEmptyFieldSendsTheLineEndAlone() {
            createLine("sino")
            type("")
            device.clear()
            keyClick(Qt.Key_Enter)
            compare(device.calls, ["sino.add:", "cmdSent", "fullString:,true", "send:" + JSON.stringify("\r\n")])
        }

        function test_upperCaseForVelmarOnly_data() {
            return [
                { tag: "Velmar", family: "velmar", cmd: "GET,BT.NAME" },
                { tag: "Sino", family: "sino", cmd: "get,bt.Name" },
                { tag: "Javad", family: "javad", cmd: "get,bt.Name" },
                { tag: "VelmarModem", family: "velmarModem", cmd: "get,bt.Name" },
            ]
        }

        function test_upperCaseForVelmarOnly(data) {
            createLine(data.family)
            device.config.commandToUpperCase = true
            type("get,bt.Name")
            device.clear()
            keyClick(Qt.Key_Return)
            compare(device.calls[0], data.family + ".add:" + data.cmd)
            verify(sent()[0].startsWith("send:" + JSON.stringify(data.cmd).slice(0, -1)), sent()[0])
            compare(field().text, "get,bt.Name")
        }

        function test_keysAndWheelWalkTheHistory() {
            createLine("velmar")
            device.recent.velmar.values = ["c", "b", "a"]
            type("typed")
            keyClick(Qt.Key_Up)
            compare(field().text, "c")
            compare(field().value, "c")
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(field().text, "a")
            keyClick(Qt.Key_Down)
            compare(field().text, "b")

            // Towards the operator: newer; away, or sideways only: older.
            const f = field()
            mouseWheel(f, 30, f.height / 2, 0, -120)
            compare(f.text, "c")
            mouseWheel(f, 30, f.height / 2, 0, 120)
            compare(f.text, "b")
            mouseWheel(f, 30, f.height / 2, 120, 0)
            compare(f.text, "a")
            compare(device.calls.filter(c => c.indexOf(".previous:") > 0).length, 5)
            compare(sent(), [])
        }

        // A press in the field still places the cursor: only the wheel is taken.
        function test_mouseEditingStaysTheField() {
            createLine("velmar")
            type("abcdef")
            const f = field()
            mouseDoubleClickSequence(f, 30, f.height / 2)
            compare(f.selectedText, "abcdef")
        }

        function test_aPickIsShownOrSentOnce_data() {
            return [
                { tag: "shown", autoSend: false, sends: 0 },
                { tag: "sent at once", autoSend: true, sends: 1 },
            ]
        }

        function test_aPickIsShownOrSentOnce(data) {
            createLine("velmar")
            const recent = device.recent.velmar
            recent.values = ["c", "b", "a"]
            device.config.autoSendRecentCommand = data.autoSend
            type("typed")
            device.clear()
            recent.index = 2
            compare(field().text, "a")
            compare(sent().length, data.sends)
            if (data.sends)
                compare(device.calls, ["velmar.add:a", "cmdSent", "fullString:a,true", "send:" + JSON.stringify("a\r\n")])
        }

        // A model whose add() announces a pick would have the line send the
        // pick again and again; the line ignores what its own send raises.
        function test_anAutoSentPickIsSentOnceWhateverTheModelDoes() {
            createLine("javad")
            const recent = device.recent.javad
            recent.values = ["c", "b", "a"]
            recent.pickOnAdd = true
            device.config.autoSendRecentCommand = true
            device.clear()
            recent.index = 1
            compare(sent(), ["send:" + JSON.stringify("b\r\n")])
            // The field's own Enter is no different.
            keyClick(Qt.Key_Return)
            compare(sent().length, 2)
        }

        function test_plusPlusPlusOnlyAsksForCommandMode() {
            createLine("velmarModem")
            type("half")
            device.clear()
            const button = named("commandMode")
            compare(button.text, "+++")
            mouseClick(button)
            compare(device.calls, ["toCommandMode"])
            compare(field().text, "half")
            // Its right edge 4 short of Send.
            compare(button.x + button.width, named("send").x - 4)
        }

        function test_layoutOfTheLines_data() {
            return [
                { tag: "Sino", family: "sino", next: "send" },
                { tag: "Javad", family: "javad", next: "sign" },
                { tag: "Velmar", family: "velmar", next: "send" },
                { tag: "VelmarModem", family: "velmarModem", next: "commandMode" },
            ]
        }

        function test_layoutOfTheLines(data) {
            createLine(data.family)
            compare(frame.height, 50)
            const f = field()
            const send = named("send")
            compare(send.width, 160)
            compare(send.height, 50)
            compare(send.x + send.width, frame.width - 8)
            compare(f.x, 8)
            compare(f.height, 42)
            compare(f.y, 4)
            compare(f.x + f.width, named(data.next).x - 16)
        }

        function test_javadLineEnd() {
            createLine("javad")
            const sign = named("sign")
            const custom = named("customSign")
            compare(sign.width, 80)
            verify(!custom.visible)
            compare(sign.x + sign.width, named("send").x - 16)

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

            // The choice of line ends opens in the side panel.
            mouseClick(named("signCell"))
            compare(stack.depth, 2)
            compare(stack.currentItem.model, device.endLine)
        }

        // The Javad line can tell whether a point lies on its selector; the
        // frame keeps offering no test, so every click beside an open side page
        // is taken by the page.
        function test_javadSelectorTest() {
            createLine("javad")
            const line = named("line").item
            const sign = named("sign")
            verify(line.signContain(Qt.point(sign.x + 10, 10)))
            verify(!line.signContain(Qt.point(20, 10)))
            compare(frame.signContain, null)
        }

        function test_aConnectionBuildsTheLineAgain() {
            createLine("velmar")
            device.recent.velmar.values = ["one", "two"]
            device.recent.velmar.index = 1
            type("half-typed")
            const before = field()
            device.connectDevice("sino")
            verify(field() !== before)
            compare(field().text, "")
            device.connectDevice("velmar")
            compare(field().text, "two")
        }

        function test_noFamilyNoLine() {
            createLine("")
            compare(named("line").item, null)
            compare(field(), null)
        }

        function test_theFieldTakesTheFocusWhenShown() {
            createLine("sino")
            verify(field().activeFocus)
        }
    }
}
