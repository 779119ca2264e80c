import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "PhoneTabs.js" as Tabs

// The phone's Sino Messages page: its update protocol (the three models
// updated when it is shown, the messages re-read every 3 s while it stays
// shown, only the measurements idled when it is left), which tabs do not
// touch, its three tabs and the remembered tab.
Item {
    id: root

    width: 412
    height: 800

    readonly property var programModel: mainModel

    FakeModemSinoDevice {
        id: device

        realModel: root.programModel
    }

    TestCase {
        name: "AndroidSinoMessages"
        when: windowShown

        readonly property int params: Enums.LastActivePage.ReceiverParams
        readonly property int terminal: Enums.LastActivePage.Terminal
        readonly property int satellites: Enums.LastActivePage.Satellites
        readonly property var shown: ["meas.update", "messages.update", "parameters.update"]

        function init() {
            device.family = ""
            device.toolbar.lastActivePage = Enums.LastActivePage.Connect
            device.toolbar.previousPage = -1
            device.storedPages.receiverParams = 0
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Android/Sino/Messages.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryQmlObject("import QtQuick; Item { width: 412; height: 800 }", root)
            const page = component.createObject(holder, { page: params })
            verify(page)
            return page
        }

        function test_eventsOfThePage_data() {
            return [
                { tag: "made while shown and connected", connected: true, at: params, event: "none",
                  calls: shown, polling: true },
                { tag: "made while shown, not connected", connected: false, at: params, event: "none",
                  calls: [], polling: false },
                { tag: "made while another page shows", connected: true, at: terminal, event: "none",
                  calls: [], polling: false },
                { tag: "shown", connected: true, at: terminal, event: "params",
                  calls: shown, polling: true },
                { tag: "left for the terminal", connected: true, at: params, event: "terminal",
                  calls: ["meas.idle"], polling: false },
                { tag: "terminal to satellites", connected: true, at: terminal, event: "satellites",
                  calls: [], polling: false },
                { tag: "shown, not connected", connected: false, at: terminal, event: "params",
                  calls: [], polling: false },
                { tag: "connected while shown", connected: false, at: params, event: "connected",
                  calls: shown, polling: true },
                { tag: "connected while hidden", connected: false, at: terminal, event: "connected",
                  calls: [], polling: false },
                { tag: "disconnected while polling", connected: true, at: params, event: "disconnected",
                  calls: [], polling: false },
            ]
        }

        function test_eventsOfThePage(data) {
            device.family = data.connected ? "sino" : ""
            device.toolbar.lastActivePage = data.at
            const page = make()
            if (data.event !== "none")
                device.clear() // what the page did on creation is the first cases'
            switch (data.event) {
            case "terminal": device.toolbar.show(terminal); break
            case "satellites": device.toolbar.show(satellites); break
            case "params": device.toolbar.show(params); break
            case "connected": device.connectDevice("sino"); break
            case "disconnected": device.disconnectDevice(); break
            }
            compare(device.calls, data.calls)
            compare(page.polling, data.polling)
            compare(page.visible, device.toolbar.lastActivePage === params)
        }

        // Tabs change what shows, not what is polled: only the tab is remembered.
        function test_tabsCallNothing() {
            device.family = "sino"
            device.toolbar.lastActivePage = params
            const page = make()
            device.clear()
            Tabs.tap(this, page, 2)
            Tabs.swipe(this, page, 0.9)
            Tabs.swipe(this, page, 0.9)
            Tabs.swipe(this, page, 0.9)
            compare(Tabs.swipeView(page).currentIndex, 0)
            compare(device.calls, ["pages.receiverParams=2", "pages.receiverParams=1", "pages.receiverParams=0"])
            verify(page.polling)
        }

        // Every tick re-reads the messages alone; leaving, coming back and the
        // end of the connection start and stop it.
        function test_timerReadsTheMessagesWhileShown() {
            device.family = "sino"
            device.toolbar.lastActivePage = params
            const page = make()
            const timer = page.pollTimer
            compare(timer.interval, 3000)
            verify(timer.repeat)
            device.clear()
            tryCompare(device, "calls", ["messages.update"], 4500)
            device.toolbar.show(terminal)
            verify(!timer.running)
            device.toolbar.show(params)
            verify(timer.running, "shown again")
            device.clear()
            device.disconnectDevice()
            verify(!timer.running)
            compare(device.calls, [], "the end of the connection idles nothing")
        }

        function test_threeTabs() {
            device.family = "sino"
            device.toolbar.lastActivePage = params
            const page = make()
            compare(Tabs.labels(page), ["Measurements", "Current Messages", "Parameters"])
            const meas = Tabs.content(page, 0)
            compare(String(meas.source), "qrc:/main/Qml/Sino/Messages/Meas.qml")
            verify(meas.props.model === device.sino.meas)
            verify(meas.dynamicHeight, "the rows keep their height and scroll")
            verify(Tree.find(meas, i => i.param === device.sino.meas.position.lat), "the rows are there")
            const logging = Tabs.content(page, 1)
            verify(logging.model === device.sino.messages.logging)
            verify(logging.itemAtIndex !== undefined, "the list itself")
            const frame = logging.parent
            compare(logging.width, frame.width)
            compare(logging.height, frame.height)
            const parameters = Tabs.content(page, 2)
            compare(String(parameters.source), "qrc:/main/Qml/Sino/Messages/Parameters.qml")
            compare(parameters.props.page, params)
            verify(parameters.props.modelSino === device.sino)
            verify(!parameters.dynamicHeight, "the list fills the tab")
            compare(parameters.height, parameters.parent.height)
            // Made with the page, though another tab shows.
            const list = Tree.find(parameters, i => i.modelSino === device.sino && i.initialItem !== undefined)
            verify(list)
            compare(list.height, parameters.height)
        }

        function test_opensOnTheRememberedTab_data() {
            return [
                { tag: "measurements", stored: 0, current: 0 },
                { tag: "parameters", stored: 2, current: 2 },
                { tag: "no such tab", stored: 5, current: 0 },
            ]
        }

        function test_opensOnTheRememberedTab(data) {
            device.family = "sino"
            device.storedPages.receiverParams = data.stored
            const page = make()
            compare(Tabs.swipeView(page).currentIndex, data.current)
            compare(Tabs.tabBar(page).currentIndex, data.current)
            compare(Tabs.buttons(page).filter(b => b.current).map(b => b.title),
                    [["Measurements", "Current Messages", "Parameters"][data.current]])
            compare(device.calls.filter(c => c.startsWith("pages.")), [])
        }
    }
}
