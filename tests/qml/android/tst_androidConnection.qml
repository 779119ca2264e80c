import QtQuick
import QtTest
import Enums
import QtQuick.Templates as T
import "../shared/Tree.js" as Tree

// The phone's Connect page: which tabs it starts with, how a connection
// completes them, and that the pages taken out keep working.
Item {
    id: root

    // The program's model; the fake below shadows `mainModel` for the documents.
    readonly property var standIn: mainModel
    // Popups centre themselves in the window's content item.
    readonly property Item contentItem: area

    width: 412
    height: 800

    Item {
        id: area

        anchors.fill: parent
    }

    ShellFake {
        id: device

        realModel: root.standIn
    }

    QtObject {
        id: statusBar

        property string message
        property bool error
    }

    TestCase {
        name: "AndroidConnection"
        when: windowShown

        readonly property int connect: Enums.LastActivePage.Connect
        readonly property string newTab: "New connection"
        readonly property string recentTab: "Recent connections"

        function init() {
            root.height = 800
            device.family = ""
            device.terminalMode.active = false
            device.logging.active = false
            device.toolbar.lastActivePage = connect
            device.connection.source = Enums.ConnectionSource.Network
            device.connection.newConnect = "192.168.1.10:8002"
            device.connection.currentConnectionType = ""
            device.connection.currentConnection = ""
            device.recent.clear()
            device.connection.port.bluetooth.error = ""
            statusBar.message = ""
            statusBar.error = false
            device.clear()
        }

        function make(state) {
            device.connection.currentConnectionType = state.last ? "Network" : ""
            device.connection.currentConnection = state.last ? "192.168.1.10:8002" : ""
            for (let i = 0; i < (state.recent || 0); ++i)
                device.recent.append({ title: "Network", info: "10.0.0." + i + ":800" + i })
            const component = device.component(state.url || "qrc:/main/Qml/Android/Connection.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, area, { page: connect })
            verify(page)
            device.clear()
            return page
        }

        function view(page) {
            return Tree.find(page, i => i.showCurrentConnection !== undefined)
        }

        function tabs(page) {
            return Tree.all(page, i => i.current !== undefined && i.title !== undefined && i.index !== undefined)
                       .sort((a, b) => a.index - b.index)
        }

        function labels(page) {
            return tabs(page).map(t => t.title)
        }

        function current(page) {
            return view(page).currentIndex
        }

        function test_startingTabs_data() {
            return [
                { tag: "nothing stored", last: false, recent: 0, tabs: [newTab], current: 0 },
                { tag: "recent connections only", last: false, recent: 2, tabs: [newTab, recentTab], current: 0 },
                { tag: "a last connection, no recent ones", last: true, recent: 0,
                  tabs: [newTab, "Last connection", recentTab], current: 1 },
                { tag: "a last and recent connections", last: true, recent: 3,
                  tabs: [newTab, "Last connection", recentTab], current: 1 },
            ]
        }

        function test_startingTabs(data) {
            const page = make(data)
            compare(labels(page), data.tabs)
            compare(current(page), data.current)
            compare(tabs(page)[data.current].current, true)
            compare(view(page).itemAt(data.current).visible, true)
        }

        function test_aConnectionCompletesTheTabs_data() {
            return [
                { tag: "from one tab", last: false, recent: 0 },
                { tag: "from two tabs", last: false, recent: 1 },
                { tag: "from three tabs, on the first", last: true, recent: 1, move: 0 },
                { tag: "from three tabs, on the last", last: true, recent: 0, move: 2 },
            ]
        }

        function test_aConnectionCompletesTheTabs(data) {
            const page = make(data)
            if (data.move !== undefined)
                view(page).setCurrentIndex(data.move)
            device.connectDevice("javad")
            compare(labels(page), [newTab, "Current connection", recentTab])
            compare(current(page), 1, "the current connection is shown")
            compare(device.toolbar.lastActivePage, connect)
            // The summary of the middle tab was polled even when it was taken out.
            compare(device.inner.count("javad.info.update"), 1)
            const middle = view(page).itemAt(1)
            const summary = Tree.find(middle, i => i.name === "Receiver Info" && i.hideBlock !== undefined)
            compare(summary.hideBlock, false)
            // A disconnection keeps the three tabs; the next connection shows the middle one again.
            view(page).setCurrentIndex(0)
            device.disconnectDevice()
            compare(labels(page), [newTab, "Last connection", recentTab])
            compare(current(page), 0)
            device.connectDevice("javad")
            compare(labels(page), [newTab, "Current connection", recentTab])
            compare(current(page), 1)
            compare(view(page).itemAt(1), middle, "the same page, not a new one")
        }

        function test_aConnectionInTerminalModeShowsTheTerminal_data() {
            return [
                { tag: "from one tab", last: false, recent: 0, tab: 0 },
                { tag: "from two tabs", last: false, recent: 2, tab: 0 },
                { tag: "from three tabs, on the first", last: true, recent: 2, tab: 0 },
            ]
        }

        function test_aConnectionInTerminalModeShowsTheTerminal(data) {
            const page = make(data)
            view(page).setCurrentIndex(data.tab)
            device.terminalMode.active = true
            device.connectDevice("other")
            compare(device.toolbar.lastActivePage, Enums.LastActivePage.Terminal)
            compare(labels(page), [newTab, "Last connection", recentTab])
            compare(view(page).currentItem.title, data.tab === 0 ? newTab : recentTab)
            compare(tabs(page)[current(page)].current, true)
            compare(device.inner.count("updateCurrent") > 0, false, "the panels saw the terminal as the shown page")
        }

        // A source's message is on the status line only while that source is
        // chosen: Android starts on Bluetooth, and the machine's missing adapter
        // must not be reported all the while the operator works over the network.
        // The tablet places the desktop's connect page.
        function test_aSourcesMessageShowsOnlyWhileItIsChosen_data() {
            return [
                { tag: "phone", url: "qrc:/main/Qml/Android/Connection.qml" },
                { tag: "tablet", url: "qrc:/main/Qml/Connection.qml" },
            ]
        }

        function test_aSourcesMessageShowsOnlyWhileItIsChosen(data) {
            const missing = "No Bluetooth adapter was found on this computer."
            const bluetooth = device.connection.port.bluetooth
            device.connection.source = Enums.ConnectionSource.Bluetooth
            const page = make({ url: data.url })
            const sources = { network: Enums.ConnectionSource.Network, bluetooth: Enums.ConnectionSource.Bluetooth }
            const choose = name => {
                mouseClick(Tree.find(page, i => i.name === name && i.srcUp !== undefined))
                compare(device.connection.source, sources[name])
            }
            compare(statusBar.message, "")
            bluetooth.error = missing
            compare(statusBar.message, missing)
            choose("network")
            compare(statusBar.message, "", "gone with the Bluetooth source")
            choose("bluetooth")
            compare(statusBar.message, missing, "back with the Bluetooth source")
            // What the line said since is not the source's to take away.
            statusBar.message = "Port busy"
            choose("network")
            compare(statusBar.message, "Port busy")
            // Nor is a message that came after the source was left.
            choose("bluetooth")
            compare(statusBar.message, missing)
            choose("network")
            bluetooth.error = ""
            bluetooth.error = missing
            compare(statusBar.message, "")
        }

        function test_pagesAreFramedAsTabs() {
            const page = make({ last: true, recent: 1 })
            const margin = mainModel.collection.style.size.margin.def
            const pages = [0, 1, 2].map(i => view(page).itemAt(i))
            // The new and recent pages: a frame around the desktop panel, filling it.
            for (const [index, url] of [[0, "qrc:/main/Qml/Connection/New.qml"], [2, "qrc:/main/Qml/Connection/Recent.qml"]]) {
                const block = Tree.find(pages[index], i => i.hideBlock !== undefined && String(i.source) === url)
                verify(block, url)
                compare(block.dynamicHeight, false)
                const frame = pages[index].children[0]
                compare([frame.x, frame.y, frame.width, frame.height],
                        [margin, margin, pages[index].width - 2 * margin, pages[index].height - 2 * margin])
            }
            compare(Tree.find(pages[0], i => i.textNewConnect !== undefined).text, "192.168.1.10:8002")
            // The middle page: the summary over the last connection.
            const summary = Tree.find(pages[1], i => i.name === "Receiver Info" && i.hideBlock !== undefined)
            const last = Tree.find(pages[1], i => i.titleName !== undefined && i.updateAll !== undefined)
            compare([summary.x, summary.y, summary.width], [margin, margin, pages[1].width - 2 * margin])
            fuzzyCompare(summary.height, 0.7 * pages[1].height, 0.01)
            fuzzyCompare(last.y, summary.y + summary.height + 2 * margin, 0.01)
            fuzzyCompare(last.y + last.height, pages[1].height - margin, 0.01)
            compare(last.width, pages[1].width - 2 * margin)
            compare(view(page).width, page.width)
            const bar = Tree.find(page, i => i instanceof T.TabBar)
            compare(view(page).y, bar.y + bar.height + 4)
            compare(view(page).y + view(page).height, page.height)
        }

        // On a small phone seven tenths of the page leave the connection
        // below less than its heading and two lines: the summary, which
        // scrolls, gives up what the connection needs to show them whole.
        function test_aShortPageLeavesTheConnectionItsLines() {
            root.height = 400
            const page = make({ last: true, recent: 1 })
            const margin = mainModel.collection.style.size.margin.def
            const middle = view(page).itemAt(1)
            const summary = Tree.find(middle, i => i.name === "Receiver Info" && i.hideBlock !== undefined)
            const last = Tree.find(middle, i => i.titleName !== undefined && i.updateAll !== undefined)
            verify(summary.height < 0.7 * middle.height, "the summary gave up room")
            fuzzyCompare(last.height, last.heightNeeded, 0.01)
            fuzzyCompare(last.y, summary.y + summary.height + 2 * margin, 0.01)
            fuzzyCompare(last.y + last.height, middle.height - margin, 0.01)
            const list = Tree.find(last, i => i instanceof Flickable)
            verify(list.contentHeight <= list.height + 0.5,
                   "a content of " + list.contentHeight + " in a view of " + list.height)
        }

        // Also the pages taken out at start: they are put back with the notice they had.
        function test_oneNoticeServesAllThreePages() {
            const page = make({ last: false, recent: 1 })
            const notices = []
            for (let i = 0; i < page.resources.length; ++i)
                if (page.resources[i] instanceof T.Popup)
                    notices.push(page.resources[i])
            compare(notices.length, 1)
            const notice = notices[0]
            compare(notice.parent, area)
            // The model stores the connection as the last one as it opens.
            device.connection.currentConnectionType = "Network"
            device.connectDevice("javad")
            device.logging.active = true
            const show = tab => {
                view(page).setCurrentIndex(tab)
                const shown = view(page).itemAt(tab)
                tryVerify(() => shown.mapToItem(page, 0, 0).x === 0, 1000, "tab " + tab + " in view")
                return shown
            }
            const press = (tab, test) => {
                mouseClick(Tree.find(show(tab), test))
                tryVerify(() => notice.visible, 1000, "tab " + tab + " opened the notice")
                keyClick(Qt.Key_Escape)
                tryVerify(() => !notice.visible)
            }
            press(0, i => i.textNewConnect !== undefined)
            press(1, i => i instanceof T.Switch)
            press(2, i => i.openRecentPortStarted !== undefined)
            compare(device.calls.filter(c => c.startsWith("open") || c === "closeCurrentPort"), [])
            device.logging.active = false
            mouseClick(Tree.find(show(0), i => i.textNewConnect !== undefined))
            compare(device.count("openNewPort"), 1)
        }
    }
}
