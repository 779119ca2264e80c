import QtQuick
import QtTest
import Enums

// The main window: which view a connection loads, what a disconnection does,
// the status line and the Menu page's choice of document.
Item {
    id: harness

    // Read here, where `mainModel` is still the stand-in itself.
    readonly property var standIn: mainModel

    FakeDevice {
        id: device

        realModel: harness.standIn
    }

    TestCase {
        name: "MainWindow"
        when: windowShown

        readonly property int connectPage: Enums.LastActivePage.Connect
        readonly property int menuPage: Enums.LastActivePage.Menu

        function init() {
            device.family = ""
            device.terminalMode.active = false
            device.toolbar.lastActivePage = connectPage
            device.clear()
        }

        function createWindow() {
            const component = device.component("qrc:/main/Qml/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            const window = createTemporaryObject(component, harness)
            verify(window)
            return window
        }

        function viewLoader(window) {
            return findChild(window.contentItem, "viewLoader")
        }

        function menuLoader(window) {
            return findChild(window.contentItem, "menuLoader")
        }

        function relative(url) {
            return String(url).replace("qrc:/main/Qml/", "")
        }

        function test_windowIsTheProgramsFrame() {
            const window = createWindow()
            compare(window.title, "VelmarGNSS")
            verify(window.visible)
            // The test screen is square, which counts as portrait, and
            // smaller than the window's size, whose free area it then takes.
            const landscape = window.Screen.width > window.Screen.height
            compare(window.landscape, landscape)
            const free = window.freeArea
            verify(free.width > 0 && free.width <= window.Screen.width, String(free))
            verify(free.height > 0 && free.height <= window.Screen.height, String(free))
            compare([window.width, window.height],
                    [Math.min(landscape ? 1380 : 820, free.width), Math.min(landscape ? 820 : 1380, free.height)])
            compare([window.minimumWidth, window.minimumHeight], landscape ? [640, 480] : [480, 640])
            compare(device.calls.filter(c => c === "openLastPort").length, 1)
            compare(device.calls.filter(c => c === "toolbar.update").length, 1)
        }

        function test_connectionLoadsTheViewOfTheFirstFamilyThatHolds_data() {
            return [
                { tag: "Sino", family: "sino", terminalMode: false, view: "Sino.qml" },
                { tag: "Javad", family: "javad", terminalMode: false, view: "Javad.qml" },
                { tag: "Velmar", family: "velmar", terminalMode: false, view: "Velmar.qml" },
                { tag: "VelmarModem", family: "velmarModem", terminalMode: false, view: "VelmarModem.qml" },
                { tag: "Sino before Javad", family: "javad,sino", terminalMode: false, view: "Sino.qml" },
                { tag: "Javad before Velmar", family: "velmar,javad", terminalMode: false, view: "Javad.qml" },
                { tag: "Velmar before the modem", family: "velmarModem,velmar", terminalMode: false, view: "Velmar.qml" },
                { tag: "terminal mode, Velmar", family: "velmar", terminalMode: true, view: "TerminalMode.qml" },
                { tag: "terminal mode, unknown device", family: "other", terminalMode: true, view: "TerminalMode.qml" },
                { tag: "unknown device", family: "other", terminalMode: false, view: "" },
            ]
        }

        function test_connectionLoadsTheViewOfTheFirstFamilyThatHolds(data) {
            const window = createWindow()
            device.terminalMode.active = data.terminalMode
            device.toolbar.lastActivePage = menuPage
            device.connectDevice(data.family)
            compare(relative(viewLoader(window).source), data.view)
            if (!data.terminalMode)
                compare(device.toolbar.lastActivePage, menuPage, "a connection leaves the page in sight alone")
        }

        function test_secondConnectionKeepsTheSameViewAndReplacesAnother() {
            const window = createWindow()
            const loader = viewLoader(window)
            device.connectDevice("velmar")
            let changes = 0
            const count = () => ++changes
            loader.sourceChanged.connect(count)
            device.connectDevice("velmar")
            compare(changes, 0)
            device.connectDevice("javad")
            compare(relative(loader.source), "Javad.qml")
            loader.sourceChanged.disconnect(count)
        }

        function test_disconnectionDropsTheViewAndShowsTheConnectPage() {
            const window = createWindow()
            device.disconnectDevice()
            compare(device.toolbar.lastActivePage, connectPage, "also with no view loaded")
            device.connectDevice("sino")
            device.toolbar.lastActivePage = Enums.LastActivePage.Terminal
            device.disconnectDevice()
            compare(String(viewLoader(window).source), "")
            compare(device.toolbar.lastActivePage, connectPage)
            device.connectDevice("sino")
            compare(relative(viewLoader(window).source), "Sino.qml")
        }

        function test_statusLineShowsModelTexts_data() {
            return [
                { tag: "error is red", signal: "error", text: "Port busy", error: true, colour: "#ff0000" },
                { tag: "message is blue", signal: "message", text: "Connected", error: false, colour: "#0000ff" },
            ]
        }

        function test_statusLineShowsModelTexts(data) {
            const window = createWindow()
            device.mainModel[data.signal](data.text)
            const bar = window.footer
            compare(bar.message, data.text)
            compare(bar.error, data.error)
            const label = findChild(bar, "statusText")
            compare(String(label.color), data.colour)
            mouseClick(label)
            compare(bar.message, "")
            compare(bar.error, data.error, "a click clears the text and leaves the colour")
            device.mainModel[data.signal]("again")
            device.mainModel[data.signal]("")
            compare(bar.message, "")
        }

        function test_messageAfterAnErrorIsBlue() {
            const window = createWindow()
            const label = findChild(window.footer, "statusText")
            device.mainModel.error("Timeout")
            compare(String(label.color), "#ff0000")
            device.toolbar.lastActivePage = menuPage
            device.mainModel.message("Saved")
            compare(label.text, "Saved")
            compare(String(label.color), "#0000ff")
            device.connectDevice("sino")
            device.disconnectDevice()
            compare(label.text, "Saved", "connecting and disconnecting leave the text alone")
        }

        function test_pageInSightFollowsTheToolbar() {
            const window = createWindow()
            const menu = findChild(window.contentItem, "menuPage")
            const connection = findChild(window.contentItem, "connectPage")
            verify(connection.visible)
            verify(!menu.visible)
            device.toolbar.lastActivePage = menuPage
            verify(!connection.visible)
            verify(menu.visible)
            device.toolbar.lastActivePage = Enums.LastActivePage.Satellites
            verify(!connection.visible)
            verify(!menu.visible)
        }

        function test_menuMadeWhileTheWindowOpensIsCompleteWhenShown() {
            // Finishing it on the spot must not feed back into whether it
            // loads in the background.
            failOnWarning(/Binding loop/)
            // Shown at once: finished on the spot, never an empty page.
            let window = createWindow()
            let loader = menuLoader(window)
            device.toolbar.lastActivePage = menuPage
            compare(loader.status, Loader.Ready)
            compare(relative(loader.source), "Menu/Block.qml")
            verify(loader.item)
            // Left out of sight: made all the same.
            device.toolbar.lastActivePage = connectPage
            window = createWindow()
            loader = menuLoader(window)
            tryCompare(loader, "status", Loader.Ready)
            verify(loader.item)
        }

        function test_menuPageChoosesItsDocument() {
            const window = createWindow()
            const loader = menuLoader(window)
            compare(relative(loader.source), "Menu/Block.qml", "before any device: the common menu")
            device.connectDevice("velmar")
            compare(relative(loader.source), "Menu/Block.qml")
            const block = loader.item
            verify(block)
            device.disconnectDevice()
            device.connectDevice("sino")
            compare(loader.item, block, "the menu already shown is kept")
            device.disconnectDevice()
            device.connectDevice("javad")
            compare(relative(loader.source), "Javad/Menu.qml")
            device.terminalMode.active = true
            compare(relative(loader.source), "Menu/Block.qml")
            device.terminalMode.active = false
            compare(relative(loader.source), "Javad/Menu.qml")
            device.disconnectDevice()
            compare(relative(loader.source), "Javad/Menu.qml", "a disconnection keeps the menu shown")
        }
    }
}
