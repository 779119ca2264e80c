import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The recent-connections panel with a list model standing in for the model's.
Item {
    id: root

    // The program's model; the fake below shadows `mainModel` for the documents.
    readonly property var standIn: mainModel

    width: 500
    height: 600

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    QtObject {
        id: notice

        property bool active: false
        property int opened: 0

        function open() {
            opened++
        }
    }

    TestCase {
        name: "RecentConnections"
        when: windowShown

        readonly property var recent: device.recent

        function init() {
            recent.clear()
            notice.active = false
            notice.opened = 0
            device.failAtOnce = false
            device.clear()
        }

        function fill() {
            recent.append({ title: "Serial port", info: "ttyUSB0, 115200" })
            recent.append({ title: "Serial port", info: "ttyS0, 9600" })
            recent.append({ title: "Network", info: "192.168.1.10:8002" })
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Connection/Recent.qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, root, {
                width: 420, height: 560, model: recent, logging: notice
            })
            verify(panel)
            return panel
        }

        function list(panel) {
            const view = Tree.find(panel, i => i instanceof ListView)
            waitForRendering(view)
            return view
        }

        function row(panel, index) {
            return list(panel).itemAtIndex(index)
        }

        function connectButton(panel) {
            return Tree.find(panel, i => i.openRecentPortStarted !== undefined)
        }

        function deleteButton(panel) {
            return Tree.find(panel, i => i.srcDisable === "qrc:/assets/deleteX.svg")
        }

        function buttonText(panel) {
            return connectButton(panel).contentItem.text
        }

        function test_anEmptyListHidesThePanelAndTheFirstEntryShowsIt() {
            const panel = make()
            verify(!panel.visible)
            compare(buttonText(panel), "")
            recent.append({ title: "Network", info: "10.0.0.1:8002" })
            verify(panel.visible)
            compare(list(panel).currentIndex, 0)
            compare(buttonText(panel), "10.0.0.1:8002")
        }

        function test_entriesStandUnderAHeadingPerKind() {
            fill()
            const panel = make()
            const view = list(panel)
            verify(Tree.text(view, "Serial port"))
            verify(Tree.text(view, "Network"))
            compare(Tree.all(view, i => i.text === "Serial port" && i.font !== undefined).length, 1)
            const cell = mainModel.collection.style.size.height.cell
            compare(row(panel, 0).height, cell + 4)
            compare(String(row(panel, 0).color), String(mainModel.collection.style.color.general.secondary))
            compare(String(row(panel, 1).color), String(Qt.color("transparent")))
        }

        function test_aClickChoosesTheEntryShownOnTheButton() {
            fill()
            const panel = make()
            compare(buttonText(panel), "ttyUSB0, 115200")
            mouseClick(row(panel, 2))
            compare(list(panel).currentIndex, 2)
            compare(buttonText(panel), "192.168.1.10:8002")
            compare(device.count("openRecentPort:2"), 0)
        }

        function test_theConnectButtonAndADoubleClickConnectToTheCurrentEntry() {
            fill()
            const panel = make()
            mouseClick(connectButton(panel))
            compare(device.calls.filter(c => c.startsWith("openRecentPort")), ["openRecentPort:0"])
            device.clear()
            mouseDoubleClickSequence(row(panel, 1))
            compare(list(panel).currentIndex, 1)
            compare(device.calls.filter(c => c.startsWith("openRecentPort")), ["openRecentPort:1"])
        }

        function test_whileLoggingRunsConnectingOnlyOpensTheNotice() {
            fill()
            const panel = make()
            notice.active = true
            mouseClick(connectButton(panel))
            mouseDoubleClickSequence(row(panel, 1))
            compare(notice.opened, 2)
            compare(device.calls.filter(c => c.startsWith("openRecentPort")), [])
            verify(deleteButton(panel).enabled)
        }

        function test_theDeleteButtonIsHeldDisabledDuringAnAttempt_data() {
            return [
                { tag: "connected", end: "connected" },
                { tag: "disconnected", end: "disconnected" },
                { tag: "error", end: "error" },
            ]
        }

        function test_theDeleteButtonIsHeldDisabledDuringAnAttempt(data) {
            fill()
            const panel = make()
            const button = deleteButton(panel)
            mouseClick(connectButton(panel))
            verify(!button.enabled)
            tryCompare(Tree.find(button, i => i instanceof Image), "source", Qt.url("qrc:/assets/deleteX.svg"))
            const before = recent.count
            mouseClick(button)
            compare(recent.count, before)
            if (data.end === "error")
                device.mainModel.error("Port busy")
            else
                device.mainModel[data.end]()
            verify(button.enabled)
        }

        function test_anAttemptThatFailsAtOnceLeavesDeleteEnabled() {
            fill()
            const panel = make()
            device.failAtOnce = true
            mouseClick(connectButton(panel))
            verify(deleteButton(panel).enabled)
            device.failAtOnce = false
            // The flag was used up: the next attempt holds the button again.
            mouseClick(connectButton(panel))
            verify(!deleteButton(panel).enabled)
        }

        function test_anyEarlierErrorLeavesTheNextAttemptEnabled() {
            fill()
            const panel = make()
            device.mainModel.error("") // a page clearing the status line
            mouseClick(connectButton(panel))
            verify(deleteButton(panel).enabled)
        }

        function test_deletingMovesTheCurrentEntry() {
            fill()
            const panel = make()
            mouseClick(row(panel, 1))
            mouseClick(deleteButton(panel))
            compare(recent.count, 2)
            compare(list(panel).currentIndex, 1)
            compare(buttonText(panel), "192.168.1.10:8002")
            mouseClick(deleteButton(panel))
            compare(list(panel).currentIndex, 0)
            compare(buttonText(panel), "ttyUSB0, 115200")
            mouseClick(deleteButton(panel))
            verify(!panel.visible)
            compare(buttonText(panel), "")
        }

        function test_aLanguageChangeAsksTheModelOnce() {
            make()
            device.mainModel.appLanguageChanged()
            compare(device.count("recent.update"), 1)
        }

        function test_thePanelIsLaidOutTopToBottom() {
            fill()
            const panel = make()
            const style = mainModel.collection.style
            const toolbar = deleteButton(panel).parent
            compare(toolbar.height, style.size.height.pageToolbar - 8)
            compare(deleteButton(panel).x, 6)
            const button = connectButton(panel)
            compare(button.height, 80)
            compare(button.width, panel.width - 6)
            compare(button.y + button.height, panel.height)
            const view = list(panel)
            compare(view.y, toolbar.height + 1)
            compare(view.y + view.height, button.y - 4)
        }
    }
}
