import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The phone's Menu page: language and about tabs, the Javad option tab while
// a Javad receiver is the one connected last, and the remembered tab.
Item {
    id: root

    readonly property var standIn: mainModel
    readonly property Item contentItem: root

    width: 412
    height: 800

    ShellFake {
        id: device

        realModel: root.standIn
    }

    TestCase {
        name: "AndroidMenu"
        when: windowShown

        readonly property int menu: Enums.LastActivePage.Menu
        readonly property var plain: ["Language", "About Program"]
        readonly property var withOptions: ["Autorization options", "Language", "About Program"]

        function init() {
            device.family = ""
            device.terminalMode.active = false
            device.toolbar.lastActivePage = menu
            device.pagesStore.menu = 0
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Android/Menu.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, root, { page: menu })
            verify(page)
            return page
        }

        function view(page) {
            return Tree.find(page, i => i.insertOaf !== undefined)
        }

        function labels(page) {
            return Tree.all(page, i => i.current !== undefined && i.title !== undefined && i.index !== undefined)
                       .sort((a, b) => a.index - b.index).map(t => t.title)
        }

        function writes() {
            return device.calls.filter(c => c.startsWith("pages.menu="))
        }

        function oafCalls() {
            return device.calls.filter(c => c.startsWith("oaf."))
        }

        function optionTable(page) {
            return Tree.find(page, i => i.widthCell !== undefined && i.marginHor !== undefined && i.page === menu)
        }

        function test_atStart_data() {
            return [
                { tag: "nothing connected, first tab", remembered: 0, tabs: plain, current: 0 },
                { tag: "nothing connected, second tab", remembered: 1, tabs: plain, current: 1 },
                { tag: "a tab that does not exist", remembered: 2, tabs: plain, current: 0 },
                { tag: "a Javad receiver connected", family: "javad", remembered: 0, tabs: withOptions, current: 0 },
                { tag: "a Javad receiver, third tab", family: "javad", remembered: 2, tabs: withOptions, current: 2 },
                { tag: "a Sino receiver connected", family: "sino", remembered: 1, tabs: plain, current: 1 },
            ]
        }

        function test_atStart(data) {
            device.family = data.family || ""
            device.pagesStore.menu = data.remembered
            device.clear()
            const page = make()
            compare(labels(page), data.tabs)
            compare(view(page).currentIndex, data.current)
            compare(writes(), [], "building the page stores nothing")
            compare(optionTable(page) !== null, data.tabs === withOptions)
        }

        function test_optionTabFollowsTheFamilyConnected() {
            const page = make()
            device.connectDevice("javad")
            compare(labels(page), withOptions)
            const table = optionTable(page)
            verify(table, "the option table is made with its tab")
            compare(table.model, device.oaf)
            // Its heads stand above its rows, one cell high.
            waitForRendering(table)
            const heads = Tree.all(table, i => i.index !== undefined && i.text !== undefined && i.android !== undefined)
            compare(heads.length, 5)
            const top = Tree.listView(table).mapToItem(table, 0, 0).y
            for (const head of heads) {
                compare(head.height, mainModel.collection.style.size.height.cell, head.text)
                verify(head.mapToItem(table, 0, head.height).y <= top, head.text + " above the rows")
            }
            compare(oafCalls(), ["oaf.update"], "polled while the Menu page is shown")
            compare(view(page).currentIndex, device.pagesStore.menu)

            device.clear()
            device.disconnectDevice()
            compare(labels(page), withOptions, "a disconnection leaves the tab")
            verify(oafCalls().length > 0 && oafCalls().every(c => c === "oaf.idle"))
            compare(optionTable(page), table)

            device.connectDevice("javad")
            compare(labels(page), withOptions)
            compare(optionTable(page), table, "a second Javad connection changes nothing")

            device.clear()
            device.connectDevice("sino")
            compare(labels(page), plain)
            compare(optionTable(page), null, "the table goes with its tab")
            compare(oafCalls().filter(c => c === "oaf.update"), [])
            compare(view(page).currentIndex, device.pagesStore.menu)
        }

        function test_otherFamiliesNeverTouchTheOptions() {
            const page = make()
            for (const family of ["sino", "velmar", "velmarModem", "other"]) {
                device.connectDevice(family)
                compare(labels(page), plain, family)
                device.disconnectDevice()
            }
            compare(oafCalls(), [])
        }

        function test_optionTabInTerminalMode() {
            const page = make()
            device.terminalMode.active = true
            device.connectDevice("javad")
            compare(labels(page), withOptions)
        }

        function test_tooManyTabsOnlySaysSo() {
            const page = make()
            const extra = Qt.createQmlObject('import QtQuick; Item { property string title: "Extra" }', page)
            view(page).addItem(extra)
            device.connectDevice("javad")
            compare(labels(page), plain.concat(["Extra"]), "three tabs already: no option tab")
            view(page).addItem(Qt.createQmlObject('import QtQuick; Item { property string title: "More" }', page))
            const before = labels(page)
            compare(before.length, 4)
            ignoreWarning("Android/Menu: Unexpected error, length =  4")
            device.connectDevice("sino")
            compare(labels(page), before)
        }

        function test_theTabShownIsStoredOnlyWhenItChanges() {
            const page = make()
            const bar = Tree.find(page, i => i.count !== undefined && i.model !== undefined && i.insertOaf === undefined
                                  && i.currentIndex !== undefined && i.contentChildren !== undefined)
            const tab = index => Tree.all(bar, i => i.current !== undefined && i.index === index)[0]
            mouseClick(tab(1))
            compare(writes(), ["pages.menu=1"])
            mouseClick(tab(1))
            view(page).setCurrentIndex(1)
            compare(writes(), ["pages.menu=1"], "the same tab again stores nothing")
            view(page).setCurrentIndex(0)
            compare(writes(), ["pages.menu=1", "pages.menu=0"])
            // An insertion that moves the current tab stores where it went.
            device.connectDevice("javad")
            compare(device.pagesStore.menu, view(page).currentIndex)
            const after = writes().length
            device.connectDevice("javad")
            compare(writes().length, after)
        }
    }
}
