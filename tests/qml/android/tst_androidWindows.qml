import QtQuick
import QtTest
import Enums
import QtQuick.Controls.Material
import "../shared/Tree.js" as Tree

// The phone and tablet windows: what a connection loads, what a disconnection
// does, the status line, the pages in sight and the window titles.
Item {
    id: harness

    // Read here, where `mainModel` is still the stand-in itself.
    readonly property var standIn: mainModel

    ShellFake {
        id: device

        realModel: harness.standIn
    }

    TestCase {
        name: "AndroidWindows"
        when: windowShown

        readonly property int connectPage: Enums.LastActivePage.Connect
        readonly property int menuPage: Enums.LastActivePage.Menu
        readonly property string phone: "qrc:/main/Qml/Android/MainWindow.qml"
        readonly property string tablet: "qrc:/main/Qml/Android/MainWindow_Tablet.qml"

        function init() {
            device.family = ""
            device.terminalMode.active = false
            device.toolbar.lastActivePage = connectPage
            device.clear()
        }

        function createWindow(url) {
            const component = device.component(url)
            compare(component.status, Component.Ready, component.errorString())
            const window = createTemporaryObject(component, harness)
            verify(window)
            return window
        }

        function viewLoader(window) {
            return findChild(window.contentItem, "viewLoader")
        }

        function familyTests() {
            return device.calls.filter(c => c.startsWith("is"))
        }

        function test_connectionLoadsTheViewOfTheFirstFamilyThatHolds_data() {
            const rows = [
                { tag: "Sino", family: "sino", view: "Sino.qml", asked: ["isSino"] },
                { tag: "Javad", family: "javad", view: "Javad.qml", asked: ["isSino", "isJavad"] },
                { tag: "Velmar", family: "velmar", view: "Velmar.qml", asked: ["isSino", "isJavad", "isVelmar"] },
                { tag: "VelmarModem", family: "velmarModem", view: "VelmarModem.qml",
                  asked: ["isSino", "isJavad", "isVelmar", "isVelmarModem"] },
                { tag: "Sino before Javad", family: "javad,sino", view: "Sino.qml", asked: ["isSino"] },
                { tag: "Javad before Velmar", family: "velmar,javad", view: "Javad.qml", asked: ["isSino", "isJavad"] },
                { tag: "Velmar before the modem", family: "velmarModem,velmar", view: "Velmar.qml",
                  asked: ["isSino", "isJavad", "isVelmar"] },
                { tag: "terminal mode, Velmar", family: "velmar", terminalMode: true, view: "TerminalMode.qml", asked: [] },
                { tag: "terminal mode, unknown device", family: "other", terminalMode: true, view: "TerminalMode.qml", asked: [] },
            ]
            const out = []
            for (const row of rows) {
                // The phone names the page sets of its own folder relatively; the
                // tablet names the desktop page sets by their full address; both
                // take the terminal-only root of the Android folder by its name.
                out.push(Object.assign({}, row, { tag: "phone, " + row.tag, url: phone, expected: row.view }))
                out.push(Object.assign({}, row, { tag: "tablet, " + row.tag, url: tablet,
                                                  expected: row.terminalMode ? row.view : "qrc:/main/Qml/" + row.view }))
            }
            return out
        }

        function test_connectionLoadsTheViewOfTheFirstFamilyThatHolds(data) {
            const window = createWindow(data.url)
            const loader = viewLoader(window)
            device.terminalMode.active = !!data.terminalMode
            device.family = data.family
            device.clear()
            window.loadViews()
            // The page set it loads may ask the tests in turn, after the window.
            compare(familyTests().slice(0, data.asked.length + (data.terminalMode ? 1 : 0)), data.asked,
                    "the family tests asked, in order")
            compare(String(loader.source), data.expected)
            device.disconnectDevice()
            device.toolbar.lastActivePage = menuPage
            const written = []
            const note = () => written.push(String(loader.source))
            loader.sourceChanged.connect(note)
            device.connectDevice(data.family)
            loader.sourceChanged.disconnect(note)
            compare(written, [data.expected], "a connection loads the view once")
            if (data.terminalMode)
                compare(device.toolbar.lastActivePage, Enums.LastActivePage.Terminal)
            else
                compare(device.toolbar.lastActivePage, menuPage, "a connection leaves the page in sight alone")
        }

        function test_relativeAndFullSources() {
            const phoneWindow = createWindow(phone)
            device.connectDevice("velmar")
            compare(String(viewLoader(phoneWindow).source), "Velmar.qml")
            device.disconnectDevice()
            const tabletWindow = createWindow(tablet)
            device.connectDevice("velmar")
            compare(String(viewLoader(tabletWindow).source), "qrc:/main/Qml/Velmar.qml")
            compare(viewLoader(tabletWindow).status, Loader.Ready, "the desktop page set is built")
        }

        function test_unknownDeviceKeepsWhatIsLoaded_data() {
            return [{ tag: "phone", url: phone }, { tag: "tablet", url: tablet }]
        }

        function test_unknownDeviceKeepsWhatIsLoaded(data) {
            const window = createWindow(data.url)
            const loader = viewLoader(window)
            ignoreWarning("loadViews: incorrect view")
            device.connectDevice("other")
            compare(String(loader.source), "")
            compare(device.toolbar.lastActivePage, connectPage)
            verify(findChild(window.contentItem, "connectPage").visible)
            device.connectDevice("velmarModem")
            const held = String(loader.source)
            verify(held.endsWith("VelmarModem.qml"))
            ignoreWarning("loadViews: incorrect view")
            device.connectDevice("other")
            compare(String(loader.source), held)
        }

        function test_disconnectionDropsTheViewAndShowsTheConnectPage_data() {
            return [
                { tag: "phone from the Menu page", url: phone, page: Enums.LastActivePage.Menu },
                { tag: "phone from the terminal", url: phone, page: Enums.LastActivePage.Terminal },
                { tag: "tablet from the Menu page", url: tablet, page: Enums.LastActivePage.Menu },
                { tag: "tablet from the parameters", url: tablet, page: Enums.LastActivePage.ReceiverParams },
            ]
        }

        function test_disconnectionDropsTheViewAndShowsTheConnectPage(data) {
            const window = createWindow(data.url)
            const connect = findChild(window.contentItem, "connectPage")
            const menu = findChild(window.contentItem, "menuPage")
            device.terminalMode.active = true
            device.connectDevice("sino")
            verify(viewLoader(window).item, "the terminal-only root is loaded")
            device.toolbar.lastActivePage = data.page
            compare(connect.visible, false)
            compare(menu.visible, data.page === menuPage)
            device.disconnectDevice()
            compare(String(viewLoader(window).source), "")
            compare(viewLoader(window).item, null)
            compare(device.toolbar.lastActivePage, connectPage)
            verify(connect.visible)
            verify(!menu.visible)
        }

        function test_statusLine_data() {
            return [
                { tag: "phone", url: phone },
                { tag: "tablet", url: tablet },
            ]
        }

        function test_statusLine(data) {
            const window = createWindow(data.url)
            const bar = window.footer
            const label = findChild(bar, "statusText")
            device.mainModel.error("Port busy")
            compare([bar.message, bar.error], ["Port busy", true])
            compare(String(label.color), "#ff0000")
            device.mainModel.message("Saved")
            compare([bar.message, bar.error], ["Saved", false])
            compare(String(label.color), "#0000ff")
            device.mainModel.error("Timeout")
            device.mainModel.message("")
            compare([bar.message, bar.error], ["", false])
            compare(label.text, "")
        }

        function test_windowIsTheFrameTheStartUpLoads_data() {
            return [{ tag: "phone", url: phone }, { tag: "tablet", url: tablet }]
        }

        function test_windowIsTheFrameTheStartUpLoads(data) {
            const window = createWindow(data.url)
            verify(window.visible)
            compare(device.count("openLastPort"), 1)
            compare(window.modelCollection, device.mainModel.collection)
            verify(Qt.colorEqual(window.Material.background, device.mainModel.collection.style.color.general.background))
            // The toolbar and status bar of the desktop window.
            verify(window.header.modelToolbar !== undefined)
            compare(window.footer.modelLogging, device.logging)
            // The phone's pages are tabbed; the tablet has the desktop's.
            const connect = findChild(window.contentItem, "connectPage")
            compare(Tree.find(connect, i => i.contentChildren !== undefined && i.takeItem !== undefined) !== null,
                    data.url === phone)
            device.toolbar.lastActivePage = menuPage
            verify(findChild(window.contentItem, "menuPage").visible)
            verify(!connect.visible)
        }

        function test_titles() {
            const language = harness.standIn.collection.language
            const windows = [createWindow(phone), createWindow(tablet)]
            const desktop = createWindow("qrc:/main/Qml/MainWindow.qml")
            compare([windows[0].title, windows[1].title, desktop.title], ["VelmarGNSS", "VelmarGNSS", "VelmarGNSS"])
            language.selectLanguage(1)
            tryCompare(windows[0], "title", "ВельмарГНСС")
            compare(windows[1].title, "VelmarGNSS", "the tablet's title has no Russian")
            compare(desktop.title, "VelmarGNSS", "the desktop window's title stays")
            language.selectLanguage(0)
            tryCompare(windows[0], "title", "VelmarGNSS")
        }
    }
}
