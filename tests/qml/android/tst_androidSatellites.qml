import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "PhoneTabs.js" as Tabs

// The phone's satellites page: the family's table and the sky plot as tabs,
// the remembered tab, and polling that follows the page, not the tab.
Item {
    id: root

    width: 412
    height: 800

    // Read here, where `mainModel` is still the program's own.
    readonly property var programModel: mainModel

    FakeModemSinoDevice {
        id: device

        realModel: root.programModel
    }

    TestCase {
        name: "AndroidSatellites"
        when: windowShown

        readonly property int satellites: Enums.LastActivePage.Satellites
        readonly property int terminal: Enums.LastActivePage.Terminal

        function init() {
            device.family = ""
            device.toolbar.lastActivePage = satellites
            device.toolbar.previousPage = -1
            device.storedPages.satellites = 0
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Android/Satellites.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryQmlObject("import QtQuick; Item { width: 412; height: 800 }", root)
            const page = component.createObject(holder, { page: satellites })
            verify(page)
            return page
        }

        function test_theFamilyChoosesTableAndModel_data() {
            return [
                { tag: "Velmar", family: "velmar", table: "qrc:/main/Qml/Velmar/Satellites/List.qml" },
                { tag: "Javad", family: "javad", table: "qrc:/main/Qml/Javad/Satellites/List.qml" },
                { tag: "Sino", family: "sino", table: "qrc:/main/Qml/Sino/Satellites/List.qml" },
                { tag: "none", family: "", table: "undefined" },
            ]
        }

        function test_theFamilyChoosesTableAndModel(data) {
            device.family = data.family
            if (data.family === "")
                ignoreWarning(/.*undefined: No such file or directory/)
            const page = make()
            const expected = data.family === "" ? undefined : device[data.family + "Satellites"]
            compare(page.modelSatellites, expected)
            compare(Tabs.labels(page), ["Table", "Skyplot"])
            const loader = Tabs.content(page, 0)
            compare(loader.objectName, "satellitesListLoader")
            verify(String(loader.source).endsWith(data.table), String(loader.source))
            if (data.family !== "") {
                verify(loader.item, "the table is made with the page")
                compare(loader.item.model, expected)
                compare(loader.item.width, loader.width)
                compare(loader.item.y + loader.item.height, loader.height)
            }
            const map = Tabs.content(page, 1)
            verify(map.modelSystems === device.systems)
            compare(map.model, expected)
            // Without a family nothing is driven, shown or not.
            if (data.family === "")
                compare(device.calls, [])
        }

        // The tab bar across the top, the pages below it down to the bottom.
        function test_tabsStandOverTheFullWidthPager() {
            device.family = "velmar"
            const page = make()
            const bar = Tabs.tabBar(page), view = Tabs.swipeView(page)
            compare(bar.x, 4)
            compare(bar.y, 4)
            compare(bar.width, page.width - 8)
            compare(view.x, 0)
            compare(view.width, page.width)
            compare(view.y, bar.y + bar.height + 4)
            compare(view.y + view.height, page.height)
            const margin = programModel.collection.style.size.margin.def
            const map = Tabs.content(page, 1)
            // Each tab framed and inset on the full width.
            verify(map.width > page.width - 2 * margin - 40 && map.width <= page.width - 2 * margin, String(map.width))
        }

        function test_opensOnTheRememberedTab_data() {
            return [
                { tag: "table", stored: 0, current: 0 },
                { tag: "sky plot", stored: 1, current: 1 },
                // Not a tab of this page: it opens on the first and leaves the value.
                { tag: "no such tab", stored: 3, current: 0 },
            ]
        }

        function test_opensOnTheRememberedTab(data) {
            device.family = "javad"
            device.storedPages.satellites = data.stored
            const page = make()
            compare(Tabs.swipeView(page).currentIndex, data.current)
            compare(Tabs.tabBar(page).currentIndex, data.current)
            const buttons = Tabs.buttons(page)
            compare(buttons.map(b => b.current), [data.current === 0, data.current === 1])
            compare(device.storedPages.satellites, data.stored)
            compare(device.calls.filter(c => c.startsWith("pages.")), [], "opening writes nothing")
        }

        // Each change of tab, by tap or swipe, is written once; a tap on the
        // current tab writes nothing.
        function test_tabChangesAreRememberedOnlyWhenTheyDiffer() {
            device.family = "sino"
            const page = make()
            device.clear()
            Tabs.tap(this, page, 0)
            Tabs.tap(this, page, 1)
            compare(Tabs.swipeView(page).currentIndex, 1)
            Tabs.tap(this, page, 1)
            Tabs.swipe(this, page, 0.9)
            compare(Tabs.tabBar(page).currentIndex, 0)
            Tabs.swipe(this, page, 0.9)
            compare(device.calls, ["pages.satellites=1", "pages.satellites=0"])
        }

        function test_pollingFollowsThePageNotTheTab() {
            device.family = "velmar"
            const page = make()
            compare(device.calls, ["update"], "made shown and connected")
            device.clear()
            Tabs.tap(this, page, 1)
            Tabs.swipe(this, page, 0.9)
            compare(device.calls, ["pages.satellites=1", "pages.satellites=0"], "tabs do not poll")

            const steps = [
                { to: terminal, calls: ["idle"], visible: false },
                { to: Enums.LastActivePage.Files, calls: [], visible: false },
                { to: satellites, calls: ["update"], visible: true },
            ]
            for (const step of steps) {
                device.clear()
                device.toolbar.show(step.to)
                compare(device.calls, step.calls, "to page " + step.to)
                compare(page.visible, step.visible)
            }
            device.clear()
            device.disconnectDevice()
            compare(device.calls, ["idle"])
            device.clear()
            device.connectDevice("velmar")
            compare(device.calls, ["update"], "connected while shown")
        }

        // Hidden behind another page it keeps both tabs and the tab last shown.
        function test_hiddenPageKeepsItsTabs() {
            device.family = "javad"
            device.toolbar.lastActivePage = terminal
            const page = make()
            compare(device.calls, [], "nothing polled while another page shows")
            verify(!page.visible)
            Tabs.swipeView(page).setCurrentIndex(1)
            const table = Tabs.content(page, 0).item
            const map = Tabs.content(page, 1)
            device.toolbar.show(satellites)
            verify(page.visible)
            compare(Tabs.swipeView(page).currentIndex, 1)
            verify(Tabs.content(page, 0).item === table)
            verify(Tabs.content(page, 1) === map)
            compare(device.calls, ["pages.satellites=1", "update"])
        }
    }
}
