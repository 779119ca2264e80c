import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "../velmarParams" as VelmarParams
import "PhoneTabs.js" as Tabs

// The Velmar pages of the phone on a recording device model: their tabs and
// what each shows, the tab remembered across connections (also one the page
// lacks), polling that follows the page and not the tab, the firmware
// loader's signals and the choice lists that cover one tab only.
Item {
    id: root

    readonly property var programModel: mainModel
    readonly property Item contentItem: content

    width: 412
    height: 780

    Item {
        id: content

        anchors.fill: parent
    }

    VelmarParams.Journal {
        id: recorder
    }

    FakeReceivers {
        id: device

        realModel: root.programModel
        journal: recorder
    }

    TestCase {
        name: "AndroidVelmarPages"
        when: windowShown

        readonly property var velmarModel: device.velmar
        readonly property var realVelmar: root.programModel.collection.receiver.velmar
        readonly property var activity: ["meas.", "ports.", "files.", "fwLoader."]

        function init() {
            realVelmar.tools.resetReceiver.expanded = false
            realVelmar.tools.distToLast.expanded = false
            device.deviceConnected = true
            device.toolbar.lastActivePage = Enums.LastActivePage.Connect
            device.toolbar.previousPage = -1
            device.stored = { "menu": 0, "receiverParams": 0, "logfiles": 0, "satellites": 0 }
            recorder.clear()
        }

        function make(name) {
            const pages = { "ReceiverParams": Enums.LastActivePage.ReceiverParams,
                            "Files": Enums.LastActivePage.Files, "Tools": Enums.LastActivePage.Tools }
            const component = device.component("qrc:/main/Qml/Android/Velmar/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, content, { "page": pages[name] })
            verify(item, name)
            return item
        }

        function activityCalls() {
            return recorder.entries.filter(e => activity.some(prefix => e.startsWith(prefix))
                                                && (e.endsWith(".update") || e.endsWith(".idle"))).sort()
        }

        // The tab's stack view and the panel it opened on.
        function stackOf(page, index) {
            const stack = Tabs.content(page, index)
            verify(stack instanceof StackView)
            return stack
        }

        function test_tabsAndWhatTheyShow_data() {
            const P = Enums.LastActivePage
            return [
                { tag: "ReceiverParams", name: "ReceiverParams", page: P.ReceiverParams,
                  tabs: [{ title: "Measurements", source: "qrc:/main/Qml/Velmar/ReceiverParams/Meas.qml",
                           model: () => velmarModel.meas, dynamicHeight: true },
                         { title: "Ports", has: { "model": () => velmarModel.ports, "page": () => P.ReceiverParams,
                                                  "widthPeriod": null } },
                         { title: "Parameters", source: "qrc:/main/Qml/Velmar/ReceiverParams/Parameters.qml",
                           model: () => velmarModel.params, dynamicHeight: false }] },
                { tag: "Files", name: "Files", page: P.Files,
                  tabs: [{ title: "Files", has: { "model": () => velmarModel.files.list, "largeList": null, "android": () => true } },
                         { title: "Current", stackModel: () => velmarModel.files.current, marker: "writing" },
                         { title: "Record Parameters", stackModel: () => velmarModel.files.session, marker: "lastChild" }] },
                { tag: "Tools", name: "Tools", page: P.Tools,
                  tabs: [{ title: "Scatter Plot", source: "qrc:/main/Qml/Tools/ScatterPlot.qml",
                           model: () => realVelmar.tools.scatterPlot, dynamicHeight: false, noPage: true },
                         { title: "Additional", source: "qrc:/main/Qml/Velmar/Tools/Additional.qml",
                           model: () => velmarModel.tools, dynamicHeight: false },
                         { title: "Firmware Loader", source: "qrc:/main/Qml/Velmar/Tools/FwLoader.qml",
                           model: () => velmarModel.tools.fwLoader, dynamicHeight: true }] },
            ]
        }

        function test_tabsAndWhatTheyShow(data) {
            const page = make(data.name)
            compare(Tabs.titles(page), data.tabs.map(t => t.title))
            compare(Tabs.labels(page), data.tabs.map(t => t.title))
            data.tabs.forEach((tab, index) => {
                const shown = Tabs.content(page, index)
                verify(shown, tab.title)
                if (tab.source) {
                    compare(String(shown.source), tab.source, tab.title)
                    verify(shown.props.model === tab.model(), tab.title)
                    compare(shown.props.page, tab.noPage ? undefined : data.page, tab.title)
                    compare(shown.dynamicHeight, tab.dynamicHeight, tab.title)
                } else if (tab.stackModel) {
                    // A stack of the tab's own, opened on the panel, which pushes on it.
                    const stack = stackOf(page, index)
                    compare(stack.depth, 1, tab.title)
                    const panel = stack.currentItem
                    verify(panel[tab.marker] !== undefined, tab.title)
                    verify(panel.model === tab.stackModel(), tab.title)
                    verify(panel.stack === stack, tab.title)
                    verify(stack.clip, tab.title)
                } else {
                    for (const key in tab.has) {
                        verify(shown[key] !== undefined, tab.title + " has " + key)
                        if (tab.has[key])
                            verify(shown[key] === tab.has[key](), tab.title + ": " + key)
                    }
                }
                verify(shown.width > 0 && shown.height > 0, tab.title)
            })
        }

        function test_oneShowsOnItsToolbarPage_data() {
            const P = Enums.LastActivePage
            return [P.Connect, P.Menu, P.ReceiverParams, P.Terminal, P.Satellites, P.Files, P.Tools]
                .map(p => ({ tag: String(p), page: p }))
        }

        function test_oneShowsOnItsToolbarPage(data) {
            const pages = ["ReceiverParams", "Files", "Tools"].map(name => make(name))
            device.toolbar.show(data.page)
            for (const page of pages)
                compare(page.visible, page.page === data.page, String(page.page))
        }

        // A stored index the page lacks (the Javad log files' fourth tab)
        // opens it on its first tab and stays stored until the operator turns one.
        function test_opensOnTheStoredTab_data() {
            return [
                { tag: "parameters on Ports", name: "ReceiverParams", stored: { receiverParams: 1 }, index: 1, title: "Ports" },
                { tag: "parameters on Parameters", name: "ReceiverParams", stored: { receiverParams: 2, logfiles: 1 },
                  index: 2, title: "Parameters" },
                { tag: "files on Record Parameters", name: "Files", stored: { logfiles: 2 }, index: 2, title: "Record Parameters" },
                { tag: "files on Current", name: "Files", stored: { logfiles: 1, receiverParams: 2 }, index: 1, title: "Current" },
                { tag: "files, a tab it lacks", name: "Files", stored: { logfiles: 3 }, index: 0, title: "Files" },
                { tag: "files, a negative index", name: "Files", stored: { logfiles: -1 }, index: 0, title: "Files" },
                { tag: "tools keep none", name: "Tools", stored: { receiverParams: 2, logfiles: 2, satellites: 1 },
                  index: 0, title: "Scatter Plot" },
            ]
        }

        function test_opensOnTheStoredTab(data) {
            device.stored = Object.assign({ "menu": 0, "receiverParams": 0, "logfiles": 0, "satellites": 0 }, data.stored)
            const page = make(data.name)
            device.toolbar.show(page.page)
            compare(Tabs.swipeView(page).currentIndex, data.index)
            compare(Tabs.tabBar(page).currentIndex, data.index)
            compare(Tabs.currentTitle(page), data.title)
            tryVerify(() => Tabs.shownIndex(page) === data.index, 2000, "the stored tab in view")
            compare(recorder.only("pages."), [])
        }

        function test_tabsStayUsableAfterATabThePageLacks() {
            device.stored.logfiles = 3
            const page = make("Files")
            device.toolbar.show(Enums.LastActivePage.Files)
            mouseClick(Tabs.tabBar(page).itemAt(2))
            compare(Tabs.currentTitle(page), "Record Parameters")
            tryVerify(() => Tabs.shownIndex(page) === 2)
            compare(recorder.only("pages."), ["pages.logfiles=2"])
            mouseClick(Tabs.tabBar(page).itemAt(0))
            compare(recorder.only("pages."), ["pages.logfiles=2", "pages.logfiles=0"])
        }

        function test_pollingFollowsThePageNotTheTab() {
            const P = Enums.LastActivePage
            device.toolbar.show(P.Files)
            const made = { "ReceiverParams": make("ReceiverParams"), "Files": make("Files"), "Tools": make("Tools") }
            compare(activityCalls(), ["files.update"], "made on the shown page")

            recorder.clear()
            for (const name in made)
                mouseClick(Tabs.tabBar(made[name]).itemAt(2))
            compare(activityCalls(), [], "tabs turned")

            const steps = [
                { to: P.ReceiverParams, calls: ["files.idle", "meas.update", "ports.update"] },
                { to: P.Tools, calls: ["meas.idle", "ports.idle", "fwLoader.update"] },
                { to: P.Satellites, calls: ["fwLoader.idle"] },
                { to: P.Tools, calls: ["fwLoader.update"] },
                { disconnect: true, calls: ["meas.idle", "ports.idle", "files.idle", "fwLoader.idle"] },
                { to: P.ReceiverParams, calls: [] },
                { connect: true, calls: ["meas.update", "ports.update"] },
            ]
            for (const step of steps) {
                recorder.clear()
                if (step.disconnect)
                    device.disconnectDevice()
                else if (step.connect)
                    device.connectDevice()
                else
                    device.toolbar.show(step.to)
                compare(activityCalls(), step.calls.sort(), JSON.stringify(step))
            }
        }

        SignalSpy {
            id: resetSpy

            signalName: "resetReceiverOccured"
        }

        // The loader's signals are heard whichever page and tab are shown.
        function test_firmwareLoaderSignals_data() {
            const P = Enums.LastActivePage
            return [
                { tag: "on the parameters", shown: P.ReceiverParams, tab: 0 },
                { tag: "on the tools, scatter plot", shown: P.Tools, tab: 0 },
                { tag: "on the tools, loader", shown: P.Tools, tab: 2 },
            ]
        }

        function test_firmwareLoaderSignals(data) {
            const tools = make("Tools")
            device.toolbar.show(data.shown)
            Tabs.swipeView(tools).setCurrentIndex(data.tab)
            resetSpy.target = tools
            resetSpy.clear()
            const loader = velmarModel.tools.fwLoader
            recorder.clear()
            loader.resetReceiverOccured()
            compare(resetSpy.count, 1)
            loader.error("The receiver did not answer the reset.")
            loader.error("")
            compare(recorder.only("error:"), ["error:The receiver did not answer the reset.", "error:"])
            // The page leaves the connection to the model and the page to its set.
            compare(recorder.entries.filter(e => e.startsWith("page=") || e.startsWith("reconnect")
                                                 || e === "closeCurrentPort" || e === "toolbar.update"), [])
        }

        // A choice list opened from "Current" covers that tab only; the tab bar
        // and the other tabs stay in use, and going back shows the panel again.
        function test_choiceListCoversItsTabOnly() {
            const page = make("Files")
            device.toolbar.show(Enums.LastActivePage.Files)
            const bar = Tabs.tabBar(page)
            mouseClick(bar.itemAt(1))
            const stack = stackOf(page, 1)
            const panel = stack.currentItem
            tryVerify(() => Tabs.shownIndex(page) === 1)
            const cell = Tree.find(panel, i => i.model === realVelmar.files.current.startPeriod && i.source !== undefined
                                                && i.props !== undefined)
            verify(cell && cell.visible, "the period choice while no file is written")
            mouseClick(cell)
            tryCompare(stack, "depth", 2)
            tryCompare(stack, "busy", false)
            const list = stack.currentItem
            compare(list.model, realVelmar.files.current.startPeriod)
            // Inside the tab's own frame, under the tab bar.
            const box = list.mapToItem(page, 0, 0)
            const frame = stack.mapToItem(page, 0, 0)
            compare([box.x, box.y, list.width, list.height], [frame.x, frame.y, stack.width, stack.height])
            verify(frame.y > bar.y + bar.height)
            compare(stackOf(page, 2).depth, 1)

            mouseClick(bar.itemAt(2))
            compare(Tabs.currentTitle(page), "Record Parameters")
            tryVerify(() => Tabs.shownIndex(page) === 2)
            mouseClick(bar.itemAt(1))
            tryVerify(() => Tabs.shownIndex(page) === 1)
            compare(stack.depth, 2, "the list stays open on its tab")

            list.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 1)
            verify(stack.currentItem === panel)
        }
    }
}
