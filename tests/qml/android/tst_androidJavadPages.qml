import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "../velmarParams" as VelmarParams
import "PhoneTabs.js" as Tabs

// The Javad pages of the phone on a recording device model: their tabs and
// what each shows, the tab remembered across connections, polling that
// follows the page and not the tab, the measurements tab's layout and the
// reset it offers.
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

    Component {
        id: holderComponent

        Item {}
    }

    TestCase {
        name: "AndroidJavadPages"
        when: windowShown

        readonly property var javadModel: device.javad
        readonly property var realJavad: root.programModel.collection.receiver.javad
        readonly property real cell: root.programModel.collection.style.size.height.cell
        readonly property var activity: ["meas.", "dataLink.", "connectivity.", "survey.", "logfile.", "file.", "afrm."]

        function init() {
            const params = realJavad.params
            for (const name of ["serialPort", "usb", "bluetooth", "tcp", "lan", "wlan", "server", "client"])
                params.connectivity[name].expanded = false
            for (const name of ["base", "rover", "positioning", "antenna", "power"])
                params.survey[name].expanded = false
            device.deviceConnected = true
            device.toolbar.lastActivePage = Enums.LastActivePage.Connect
            device.toolbar.previousPage = -1
            device.stored = { "menu": 0, "receiverParams": 0, "logfiles": 0, "satellites": 0 }
            javadModel.dataLink.clear()
            recorder.clear()
        }

        // A page of the set by its document name, on its toolbar page.
        function make(name, parent) {
            const pages = { "ReceiverParams": Enums.LastActivePage.ReceiverParams,
                            "Logfiles": Enums.LastActivePage.Files, "Tools": Enums.LastActivePage.Tools }
            const component = device.component("qrc:/main/Qml/Android/Javad/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const props = { "page": pages[name] }
            if (name === "ReceiverParams")
                props.modelJavad = javadModel
            const item = createTemporaryObject(component, parent ?? content, props)
            verify(item, name)
            return item
        }

        // Moves a finger across the view by `share` of its width (to the right when positive).
        function swipe(view, share) {
            const list = view.contentItem
            const y = list.height / 2
            const x0 = share < 0 ? list.width * 0.95 : list.width * 0.05
            const dx = share * list.width
            tryVerify(() => list.contentX - list.originX === view.currentIndex * list.width, 2000, "placed before the finger")
            mousePress(list, x0, y)
            for (let i = 1; i <= 10; ++i)
                mouseMove(list, x0 + dx * i / 10, y, 5)
            mouseRelease(list, x0 + dx, y)
            tryVerify(() => !list.moving && !list.flicking && !list.dragging, 5000)
        }

        function activityCalls() {
            return recorder.entries.filter(e => activity.some(prefix => e.startsWith(prefix))).sort()
        }

        function test_tabsAndWhatTheyShow_data() {
            const P = Enums.LastActivePage
            return [
                { tag: "ReceiverParams", name: "ReceiverParams", page: P.ReceiverParams,
                  tabs: [{ title: "Measurements", has: { "modelJavad": () => javadModel } },
                         { title: "Communication", source: "qrc:/main/Qml/Javad/ReceiverParams/Communication.qml",
                           model: () => javadModel.params.connectivity, dynamicHeight: false },
                         { title: "Survey", source: "qrc:/main/Qml/Javad/ReceiverParams/Survey.qml",
                           model: () => javadModel.params.survey, dynamicHeight: false }] },
                { tag: "Logfiles", name: "Logfiles", page: P.Files,
                  tabs: [{ title: "Files", has: { "model": () => javadModel.logfile, "shareName": null, "android": () => true } },
                         { title: "Slots", has: { "model": () => javadModel.logfile, "page": () => P.Files } },
                         { title: "AFRM", source: "qrc:/main/Qml/Javad/Logfiles/Afrm.qml",
                           model: () => javadModel.logfile.file.afrmData, dynamicHeight: true },
                         { title: "Current Records", has: { "modelLogfile": () => javadModel.logfile } }] },
                { tag: "Tools", name: "Tools", page: P.Tools,
                  tabs: [{ title: "Scatter Plot", source: "qrc:/main/Qml/Tools/ScatterPlot.qml",
                           model: () => realJavad.tools.scatterPlot, dynamicHeight: false, noPage: true }] },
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
                } else {
                    for (const key in tab.has) {
                        verify(shown[key] !== undefined, tab.title + " has " + key)
                        if (tab.has[key])
                            verify(shown[key] === tab.has[key](), tab.title + ": " + key)
                    }
                }
                // Every tab's content is made with the page, shown or not.
                verify(shown.width > 0 && shown.height > 0, tab.title)
            })
        }

        function test_oneShowsOnItsToolbarPage_data() {
            const P = Enums.LastActivePage
            return [P.Connect, P.Menu, P.ReceiverParams, P.Terminal, P.Satellites, P.Files, P.Tools]
                .map(p => ({ tag: String(p), page: p }))
        }

        function test_oneShowsOnItsToolbarPage(data) {
            const pages = ["ReceiverParams", "Logfiles", "Tools"].map(name => make(name))
            device.toolbar.show(data.page)
            for (const page of pages)
                compare(page.visible, page.page === data.page, String(page.page))
        }

        // The parameter and log-file pages open on the stored tab; the tools
        // page, which keeps none, always on its only one. Opening writes nothing.
        function test_opensOnTheStoredTab_data() {
            return [
                { tag: "parameters on Survey", name: "ReceiverParams", stored: { receiverParams: 2 }, index: 2, title: "Survey" },
                { tag: "parameters on Communication", name: "ReceiverParams", stored: { receiverParams: 1, logfiles: 3 },
                  index: 1, title: "Communication" },
                { tag: "log files on Current Records", name: "Logfiles", stored: { logfiles: 3 }, index: 3, title: "Current Records" },
                { tag: "log files on Slots", name: "Logfiles", stored: { logfiles: 1, receiverParams: 2 }, index: 1, title: "Slots" },
                { tag: "log files on Files", name: "Logfiles", stored: { logfiles: 0 }, index: 0, title: "Files" },
                { tag: "tools keep none", name: "Tools", stored: { receiverParams: 2, logfiles: 3, satellites: 1, menu: 1 },
                  index: 0, title: "Scatter Plot" },
            ]
        }

        function test_opensOnTheStoredTab(data) {
            device.stored = Object.assign({ "menu": 0, "receiverParams": 0, "logfiles": 0, "satellites": 0 }, data.stored)
            const page = make(data.name)
            compare(Tabs.swipeView(page).currentIndex, data.index)
            compare(Tabs.tabBar(page).currentIndex, data.index)
            compare(Tabs.currentTitle(page), data.title)
            device.toolbar.show(page.page)
            tryVerify(() => Tabs.shownIndex(page) === data.index, 2000, "the stored tab in view")
            compare(recorder.only("pages."), [])
        }

        // A tap or a swipe writes the new tab, and only when the stored value differs.
        function test_tabChangesAreStoredWhenTheyDiffer() {
            const page = make("Logfiles")
            device.toolbar.show(Enums.LastActivePage.Files)
            const bar = Tabs.tabBar(page)
            const view = Tabs.swipeView(page)
            mouseClick(bar.itemAt(2))
            compare(view.currentIndex, 2)
            compare(Tabs.currentTitle(page), "AFRM")
            compare(recorder.only("pages."), ["pages.logfiles=2"])
            mouseClick(bar.itemAt(2))
            compare(recorder.only("pages."), ["pages.logfiles=2"])

            // Stored meanwhile by another page of this kind: nothing to write.
            device.stored.logfiles = 3
            mouseClick(bar.itemAt(3))
            compare(view.currentIndex, 3)
            compare(recorder.only("pages."), ["pages.logfiles=2"])

            // A finger swipe to the right turns back one tab.
            swipe(view, 0.9)
            tryCompare(view, "currentIndex", 2)
            compare(Tabs.shownIndex(page), 2)
            compare(bar.currentIndex, 2)
            compare(recorder.only("pages."), ["pages.logfiles=2", "pages.logfiles=2"])

            // The parameter page writes its own index.
            const params = make("ReceiverParams")
            device.toolbar.show(Enums.LastActivePage.ReceiverParams)
            mouseClick(Tabs.tabBar(params).itemAt(1))
            compare(recorder.only("pages."), ["pages.logfiles=2", "pages.logfiles=2", "pages.receiverParams=1"])
        }

        // Every activity item of a page follows the page: the panels of tabs
        // not in front poll too, and turning tabs changes nothing.
        function test_pollingFollowsThePageNotTheTab() {
            const P = Enums.LastActivePage
            device.toolbar.show(P.ReceiverParams)
            const made = { "ReceiverParams": make("ReceiverParams"), "Logfiles": make("Logfiles"), "Tools": make("Tools") }
            const inFront = ["meas.update", "dataLink.update", "connectivity.update", "survey.update"].sort()
            compare(activityCalls(), inFront, "made on the shown page")

            recorder.clear()
            mouseClick(Tabs.tabBar(made.ReceiverParams).itemAt(2))
            mouseClick(Tabs.tabBar(made.Logfiles).itemAt(3))
            compare(activityCalls(), [], "tabs turned")

            const steps = [
                { to: P.Files, calls: ["meas.idle", "dataLink.idle", "connectivity.idle", "survey.idle",
                                       "logfile.update", "file.update", "afrm.update"] },
                { to: P.Tools, calls: ["logfile.idle", "file.idle", "afrm.idle"] },
                { to: P.Terminal, calls: [] },
                { to: P.ReceiverParams, calls: ["meas.update", "dataLink.update", "connectivity.update", "survey.update"] },
                { disconnect: true, calls: ["meas.idle", "dataLink.idle", "connectivity.idle", "survey.idle",
                                            "logfile.idle", "file.idle", "afrm.idle"] },
                { to: P.Files, calls: [] },
                { connect: true, calls: ["logfile.update", "file.update", "afrm.update"] },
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

        // W × H: the measurements over the data links over the reset button,
        // which reaches 10 past the tab's edge.
        function test_measurementsTabLayout_data() {
            return [
                { tag: "phone", width: 380, height: 620 },
                { tag: "tall", width: 400, height: 900 },
            ]
        }

        function test_measurementsTabLayout(data) {
            const holder = createTemporaryObject(holderComponent, content, { width: data.width, height: data.height })
            const component = device.component("qrc:/main/Qml/Android/Javad/Meas.qml")
            compare(component.status, Component.Ready, component.errorString())
            const tab = createTemporaryObject(component, holder, { page: Enums.LastActivePage.ReceiverParams,
                                                                   modelJavad: javadModel })
            const meas = Tree.find(tab, i => i.source !== undefined && String(i.source).endsWith("/ReceiverParams/Meas.qml"))
            const reset = Tree.find(tab, i => i.modelJavad === javadModel && i.text === "Reset Receiver")
            const table = Tree.find(tab, i => i.widthDecoder !== undefined)
            const area = table.parent
            const subtitle = Tree.find(area, i => i.text === "Data Link")
            verify(meas && reset && table && subtitle)
            verify(table.model === javadModel.dataLink)
            verify(meas.dynamicHeight)

            compare([reset.x, reset.width, reset.y + reset.height], [0, data.width, data.height + 10])
            verify(!area.visible)
            compare([meas.x, meas.y, meas.width], [0, 0, data.width])
            compare(meas.y + meas.height, reset.y - 2)

            javadModel.addLink("/dev/ser/c")
            verify(area.visible)
            const areaHeight = (data.height - reset.height) * 0.35
            fuzzyCompare(area.height, areaHeight, 1e-9)
            compare([area.x, area.width, area.y + area.height], [0, data.width, reset.y])
            fuzzyCompare(meas.y + meas.height, area.y - 2, 1e-9)
            // One cell for the subtitle, the rest for the table.
            compare([subtitle.y, subtitle.height], [0, cell])
            compare(table.y, cell)
            fuzzyCompare(table.height, areaHeight - cell, 1e-9)
            compare(Tree.listView(table).count, 1)

            javadModel.dataLink.clear()
            verify(!area.visible)
            compare(meas.y + meas.height, reset.y - 2)
        }

        function test_resetAsksFirst_data() {
            return [
                { tag: "yes", answer: "Yes", calls: ["javad.reset"] },
                { tag: "no", answer: "No", calls: [] },
            ]
        }

        function test_resetAsksFirst(data) {
            const page = make("ReceiverParams")
            device.toolbar.show(Enums.LastActivePage.ReceiverParams)
            const button = Tree.find(Tabs.content(page, 0), i => i.text === "Reset Receiver" && i.modelJavad !== undefined)
            mouseClick(button)
            const dialog = button.resources.find(r => r instanceof Popup)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Reset Receiver")
            compare(dialog.text, "Are you sure to reset the receiver?")
            recorder.clear()
            mouseClick(Tree.find(dialog.contentItem, i => i instanceof Button && i.text === data.answer))
            tryCompare(dialog, "visible", false)
            compare(recorder.entries.filter(e => e.startsWith("javad.")), data.calls)
        }
    }
}
