import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The connect page frame: three columns, the shared logging notice and the
// switch to the terminal after a connection in terminal mode.
Item {
    id: root

    // The program's model; the fake below shadows `mainModel` for the documents.
    readonly property var standIn: mainModel
    // Popups centre themselves in the window's content item.
    readonly property Item contentItem: area

    width: 1200
    height: 700

    Item {
        id: area

        anchors.fill: parent
    }

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    QtObject {
        id: statusBar

        property string message
        property bool error
    }

    TestCase {
        name: "ConnectPage"
        when: windowShown

        readonly property int connect: Enums.LastActivePage.Connect
        readonly property int terminal: Enums.LastActivePage.Terminal

        function init() {
            root.height = 700
            device.family = ""
            device.terminalMode.active = false
            device.logging.active = false
            device.toolbar.lastActivePage = connect
            device.connection.source = Enums.ConnectionSource.Network
            device.connection.newConnect = "192.168.1.10:8002"
            device.connection.currentConnectionType = "Network"
            device.connection.currentConnection = "192.168.1.10:8002"
            device.recent.clear()
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Connection.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, area, { page: connect })
            verify(page)
            return page
        }

        function group(page, name) {
            return Tree.find(page, i => i.name === name && i.hideBlock !== undefined)
        }

        function lastPanel(page) {
            return Tree.find(page, i => i.titleName !== undefined && i.updateAll !== undefined)
        }

        function test_threeEqualColumnsFillThePage() {
            const page = make()
            const margin = mainModel.collection.style.size.margin
            const out = margin.def
            const gap = margin.betweenGroups
            compare(page.x, out)
            compare(page.width, root.width - 2 * out)
            compare(page.height, root.height - 2 * out)
            const W = page.width
            const H = page.height
            const column = (W - 2 * gap) / 3
            const left = group(page, "New connection")
            const info = group(page, "Receiver Info")
            const last = lastPanel(page)
            const right = group(page, "Recent connections")
            for (const panel of [left, info, last, right])
                fuzzyCompare(panel.width, column, 0.01)
            compare(left.x, 0)
            compare(left.y, out)
            compare(left.height, H - 2 * out)
            fuzzyCompare(info.x, column + gap, 0.01)
            compare(info.y, out)
            fuzzyCompare(info.height, 0.7 * H, 0.01)
            fuzzyCompare(last.y, out + 0.7 * H + gap, 0.01)
            fuzzyCompare(last.height, 0.3 * H - 2 * out - gap, 0.01)
            fuzzyCompare(right.x, 2 * (column + gap), 0.01)
            fuzzyCompare(right.x + right.width, W, 0.01)
            compare(right.height, H - 2 * out)

            root.width = 1500
            fuzzyCompare(left.width, right.width, 0.01)
            fuzzyCompare(info.width, (page.width - 2 * gap) / 3, 0.01)
            root.width = 1200
        }

        // In a small window seven tenths of the page leave the last
        // connection less than its heading and two lines: the summary, which
        // scrolls, gives up what the connection needs to show them whole.
        function test_aShortPageLeavesTheLastConnectionItsLines() {
            root.height = 360
            const page = make()
            const margin = mainModel.collection.style.size.margin
            const info = group(page, "Receiver Info")
            const last = lastPanel(page)
            verify(info.height < 0.7 * page.height, "the summary gave up room")
            fuzzyCompare(last.height, last.heightNeeded, 0.01)
            fuzzyCompare(last.y, info.y + info.height + margin.betweenGroups, 0.01)
            fuzzyCompare(last.y + last.height, page.height - margin.def, 0.01)
            const list = Tree.find(last, i => i instanceof Flickable)
            verify(list.contentHeight <= list.height + 0.5,
                   "a content of " + list.contentHeight + " in a view of " + list.height)
        }

        function test_whileDisconnectedTheMiddleShowsTitlesOnly() {
            const page = make()
            const info = group(page, "Receiver Info")
            verify(info.hideBlock)
            compare(lastPanel(page).titleName, "Last connection")
            // No recent connections: the right column keeps its title over an empty body.
            const right = group(page, "Recent connections")
            const recent = Tree.find(right, i => i.model === device.recent && i.logging !== undefined)
            verify(recent)
            verify(!recent.visible)
        }

        function test_aConnectionInTerminalModeShowsTheTerminal() {
            const page = make()
            device.clear()
            device.terminalMode.active = true
            device.connectDevice("other")
            compare(device.toolbar.lastActivePage, terminal)
            compare(group(page, "").hideBlock, false)
            // The panels already saw the terminal as the shown page.
            compare(lastPanel(page).titleName, "Last connection")
            compare(device.calls.filter(c => c === "updateCurrent"), [])
        }

        function test_aConnectionKeepsTheConnectPageShown() {
            const page = make()
            device.connectDevice("javad")
            compare(device.toolbar.lastActivePage, connect)
            compare(lastPanel(page).titleName, "Current connection")
            verify(device.calls.indexOf("javad.info.update") >= 0)
        }

        function test_oneNoticeServesAllThreePanels() {
            device.recent.append({ title: "Network", info: "10.0.0.1:8002" })
            const page = make()
            device.logging.active = true
            const notices = []
            for (let i = 0; i < page.resources.length; ++i)
                if (page.resources[i] instanceof Popup)
                    notices.push(page.resources[i])
            compare(notices.length, 1)
            const notice = notices[0]
            verify(notice.active)
            verify(notice.parent === area)

            const connect = Tree.find(page, i => i.textNewConnect !== undefined)
            mouseClick(connect)
            tryVerify(() => notice.visible)
            compare(device.count("openNewPort"), 0)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !notice.visible)

            const recentConnect = Tree.find(page, i => i.openRecentPortStarted !== undefined)
            mouseClick(recentConnect)
            tryVerify(() => notice.visible)
            compare(device.calls.filter(c => c.startsWith("openRecentPort")), [])
            keyClick(Qt.Key_Escape)
            tryVerify(() => !notice.visible)

            device.connectDevice("javad")
            mouseClick(Tree.find(lastPanel(page), i => i instanceof T.Switch))
            tryVerify(() => notice.visible)
            compare(device.count("closeCurrentPort"), 0)
        }
    }
}
