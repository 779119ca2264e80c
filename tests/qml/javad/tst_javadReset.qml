import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The receiver reset: asked first, then the command, the port closed, the
// connect page shown and the reconnection, in that order.
Item {
    id: root

    readonly property var standIn: mainModel
    readonly property Item contentItem: content

    width: 800
    height: 600

    Item {
        id: content

        anchors.fill: parent
    }

    FakeJavad {
        id: device

        realModel: root.standIn
    }

    TestCase {
        name: "JavadReset"
        when: windowShown

        function init() {
            wait(1)
            device.connected = true
            device.reset.expanded = true
            device.toolbar.lastActivePage = Enums.LastActivePage.Tools
            device.toolbar.previousPage = -1
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Javad/Tools/ResetReceiver.qml")
            compare(component.status, Component.Ready, component.errorString())
            const section = createTemporaryObject(component, content, {
                width: 400, page: Enums.LastActivePage.Tools, model: device.reset })
            verify(section)
            return section
        }

        function dialog(section) {
            const button = Tree.find(section, i => i.confirmText !== undefined)
            return button.resources.find(r => r instanceof Popup)
        }

        function dialogButton(section, text) {
            return Tree.find(dialog(section).contentItem, i => i instanceof Button && i.text === text)
        }

        function test_theButtonAndItsQuestion() {
            const section = make()
            const button = Tree.find(section, i => i.confirmText !== undefined)
            compare(button.text, "Reset")
            compare(button.confirmText, "Are you sure to reset the receiver?")
            compare(button.width, 300)
            compare(button.x, 50)
            compare(button.y, 8)
            compare(section.height, button.height + 16)
        }

        function test_answers_data() {
            return [
                { tag: "yes", answer: "Yes",
                  calls: ["noClearSettings", "closeCurrentPort", "lastActivePage=" + Enums.LastActivePage.Connect,
                          "toolbar.update", "reconnectEx:10"] },
                { tag: "no", answer: "No", calls: [] },
            ]
        }

        function test_answers(data) {
            const section = make()
            device.clear()
            mouseClick(Tree.find(section, i => i.confirmText !== undefined))
            tryCompare(dialog(section), "opened", true)
            compare(dialog(section).title, "Reset")
            mouseClick(dialogButton(section, data.answer))
            tryCompare(dialog(section), "visible", false)
            compare(device.actions(), data.calls)
            if (data.answer === "Yes")
                compare(device.toolbar.lastActivePage, Enums.LastActivePage.Connect)
        }

        function test_theSectionIsPolledWhileOpen() {
            const section = make()
            compare(device.actions(), ["reset.update"])
            device.clear()
            section.expanded = false
            compare(device.actions(), ["reset.idle"])
            compare(device.reset.expanded, false)
            device.clear()
            section.expanded = true
            compare(device.actions(), ["reset.update"])
        }
    }
}
