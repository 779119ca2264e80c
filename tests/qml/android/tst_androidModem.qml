import QtQuick
import QtTest
import Enums
import "PhoneTabs.js" as Tabs

// The phone's modem pages: their tabs, the remembered tab of the parameters
// page, and the modem's model driven while either page shows, as on the
// desktop, so that the ADC readings keep coming.
Item {
    id: root

    // Popups parent to the window's content item, as in the main window.
    readonly property Item contentItem: stage

    width: 412
    height: 800

    readonly property var programModel: mainModel

    Item {
        id: stage

        anchors.fill: parent
    }

    FakeModemSinoDevice {
        id: device

        realModel: root.programModel
    }

    TestCase {
        name: "AndroidModem"
        when: windowShown

        readonly property int params: Enums.LastActivePage.ReceiverParams
        readonly property int terminal: Enums.LastActivePage.Terminal
        readonly property int tools: Enums.LastActivePage.Tools

        function init() {
            device.family = ""
            device.toolbar.lastActivePage = Enums.LastActivePage.Connect
            device.toolbar.previousPage = -1
            device.storedPages.receiverParams = 0
            device.clear()
        }

        function make(name, page) {
            const component = device.component("qrc:/main/Qml/Android/VelmarModem/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, stage, { page: page })
            verify(item)
            return item
        }

        function test_parametersTabs() {
            device.family = "velmarModem"
            const page = make("Params", params)
            compare(Tabs.labels(page), ["Information", "Parameters", "Changes"])
            const expected = [
                { source: "qrc:/main/Qml/VelmarModem/Adc.qml", model: device.modem.params.adc, dynamic: true },
                { source: "qrc:/main/Qml/VelmarModem/Params/Block.qml", model: device.modem.params, dynamic: false },
                { source: "qrc:/main/Qml/VelmarModem/Changes.qml", model: device.modem.params.changes, dynamic: false },
            ]
            expected.forEach((tab, n) => {
                const block = Tabs.content(page, n)
                compare(String(block.source), tab.source)
                verify(block.props.model === tab.model, "tab " + n)
                compare(block.dynamicHeight, tab.dynamic)
            })
            compare(Tabs.content(page, 1).props.page, params)
            // Made with the page: the section list and the Update button wait behind the first tab.
            verify(Tabs.content(page, 1).contentItem.children[0].item, "the parameter sections are loaded")
        }

        function test_toolsHaveOneTabAndKeepNoIndex() {
            device.family = "velmarModem"
            device.storedPages.receiverParams = 2
            const page = make("Tools", tools)
            compare(Tabs.labels(page), ["Additional"])
            const block = Tabs.content(page, 0)
            compare(String(block.source), "qrc:/main/Qml/VelmarModem/Tools/Additional.qml")
            verify(block.props.model === device.modem.tools)
            compare(block.props.page, tools)
            verify(!block.dynamicHeight)
            compare(Tabs.swipeView(page).currentIndex, 0, "not the parameters' index")
            Tabs.tap(this, page, 0)
            compare(device.calls.filter(c => c.startsWith("pages.")), [])
        }

        function test_parametersOpenOnTheRememberedTab_data() {
            return [
                { tag: "information", stored: 0, current: 0 },
                { tag: "changes", stored: 2, current: 2 },
                { tag: "no such tab", stored: 3, current: 0 },
            ]
        }

        function test_parametersOpenOnTheRememberedTab(data) {
            device.family = "velmarModem"
            device.storedPages.receiverParams = data.stored
            const page = make("Params", params)
            compare(Tabs.swipeView(page).currentIndex, data.current)
            compare(Tabs.tabBar(page).currentIndex, data.current)
            compare(device.calls.filter(c => c.startsWith("pages.")), [])
        }

        function test_tabChangesAreRememberedOnlyWhenTheyDiffer() {
            device.family = "velmarModem"
            device.toolbar.lastActivePage = params
            const page = make("Params", params)
            device.clear()
            Tabs.tap(this, page, 0)
            Tabs.tap(this, page, 2)
            Tabs.swipe(this, page, 0.9)
            Tabs.swipe(this, page, -0.9)
            Tabs.tap(this, page, 2)
            compare(device.calls, ["pages.receiverParams=2", "pages.receiverParams=1", "pages.receiverParams=2"],
                    "no poll either")
        }

        // Both pages drive the modem's model: the ADC readings are read for as
        // long as either shows, and no longer.
        function test_theModemIsPolledWhileItsPagesShow() {
            device.family = "velmarModem"
            device.toolbar.lastActivePage = params
            make("Params", params)
            make("Tools", tools)
            compare(device.calls, ["modem.update"], "made while shown")
            const steps = [
                { to: tools, calls: ["modem.idle", "modem.update"] },
                { to: terminal, calls: ["modem.idle"] },
                { to: Enums.LastActivePage.Connect, calls: [] },
                { to: params, calls: ["modem.update"] },
                { to: terminal, calls: ["modem.idle"] },
                { to: tools, calls: ["modem.update"] },
            ]
            for (const step of steps) {
                device.clear()
                device.toolbar.show(step.to)
                // Which page answers first is not the point: the model counts its views.
                compare(device.calls.slice().sort(), step.calls, "to page " + step.to)
            }
            device.clear()
            device.connectDevice("velmarModem")
            compare(device.calls, ["modem.update"], "connected while the tools show")
            device.clear()
            device.disconnectDevice()
            verify(device.calls.includes("modem.idle"))
            verify(!device.calls.includes("modem.update"))
        }
    }
}
