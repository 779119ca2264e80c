import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The receiver-information panel: the family's summary while connected, and
// the activity of the family's information model.
Item {
    id: root

    // The program's model; the fake below shadows `mainModel` for the documents.
    readonly property var standIn: mainModel

    width: 500
    height: 600

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    TestCase {
        name: "ReceiverInfo"
        when: windowShown

        readonly property int connect: Enums.LastActivePage.Connect
        readonly property int terminal: Enums.LastActivePage.Terminal
        readonly property int satellites: Enums.LastActivePage.Satellites

        function init() {
            // A summary that is not part of the program yet must load quietly.
            failOnWarning(/./)
            device.family = ""
            device.terminalMode.active = false
            device.toolbar.lastActivePage = connect
            device.toolbar.previousPage = -1
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Connection/ReceiverInfo.qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, root, {
                width: 400, height: 500, page: connect,
                modelReceiver: device.receiver, modelMainToolbar: device.toolbar
            })
            verify(panel)
            device.clear()
            return panel
        }

        function loaded(panel) {
            const loader = Tree.find(panel, i => i instanceof Loader)
            return loader.item
        }

        function exists(url) {
            const component = Qt.createComponent(url)
            return component.status === Component.Ready
        }

        function activity() {
            return device.calls.filter(c => c.endsWith(".update") || c.endsWith(".idle"))
        }

        function test_beforeAnyConnectionOnlyTheTitleShows() {
            const panel = make()
            verify(panel.hideBlock)
            compare(panel.name, "Receiver Info")
            compare(loaded(panel), null)
        }

        function test_aConnectedFamilyLoadsItsSummaryAndIsPolled_data() {
            return [
                { tag: "sino", family: "sino", url: "qrc:/main/Qml/Sino/ReceiverInfo.qml", model: "sino.info",
                  asks: ["isSino", "isSino", "isSino", "sino.info.update", "isVelmarModem"], title: "Receiver Info" },
                { tag: "javad", family: "javad", url: "qrc:/main/Qml/Javad/ReceiverInfo.qml", model: "javad.info",
                  asks: ["isSino", "isJavad", "isSino", "isJavad", "isSino", "isJavad", "javad.info.update", "isVelmarModem"],
                  title: "Receiver Info" },
                { tag: "velmar", family: "velmar", url: "qrc:/main/Qml/Velmar/ReceiverInfo.qml", model: "velmar.info",
                  asks: ["isSino", "isJavad", "isVelmar", "isSino", "isJavad", "isVelmar",
                         "isSino", "isJavad", "isVelmar", "velmar.info.update", "isVelmarModem"], title: "Receiver Info" },
                { tag: "modem", family: "velmarModem", url: "qrc:/main/Qml/VelmarModem/Info.qml", model: "velmarModem.params",
                  asks: ["isSino", "isJavad", "isVelmar", "isVelmarModem", "isSino", "isJavad", "isVelmar", "isVelmarModem",
                         "isSino", "isJavad", "isVelmar", "isVelmarModem", "velmarModem.params.update", "isVelmarModem"],
                  title: "Modem Info" },
            ]
        }

        function test_aConnectedFamilyLoadsItsSummaryAndIsPolled(data) {
            const panel = make()
            device.connectDevice(data.family)
            compare(device.calls, data.asks)
            verify(!panel.hideBlock)
            compare(panel.name, data.title)
            const item = loaded(panel)
            if (exists(data.url)) {
                compare(String(panel.source), data.url)
                verify(item)
                verify(item.model === panel.props.model)
            } else {
                // Until the family's pages are part of the program the panel shows its title only.
                compare(String(panel.source), "")
                compare(item, null)
            }
            const parts = data.model.split(".")
            verify(panel.props.model === device.receiver[parts[0]][parts[1]])

            device.clear()
            device.mainModel.disconnected()   // the family is still known, as the model reports it
            device.family = ""
            compare(activity(), [data.model + ".idle"])
            verify(panel.hideBlock)
            compare(loaded(panel), null)
            compare(panel.name, data.title)    // the title keeps the last device's kind
        }

        function test_aDeviceConnectingOnAnotherPageIsPolledOnlyWhenTheConnectPageIsShown() {
            const panel = make()
            device.toolbar.show(terminal)
            device.connectDevice("javad")
            compare(activity(), [])
            verify(!panel.hideBlock)
            device.toolbar.show(connect)
            compare(activity(), ["javad.info.update"])
            device.clear()
            device.toolbar.show(satellites)
            compare(activity(), ["javad.info.idle"])
            device.clear()
            device.toolbar.show(terminal)
            compare(activity(), [])
        }

        function test_pageChangesWhileDisconnectedCallNothing() {
            make()
            device.toolbar.show(terminal)
            device.toolbar.show(connect)
            compare(device.calls, [])
        }

        function test_inTerminalModeThePanelAsksAndCallsNothing() {
            const panel = make()
            device.terminalMode.active = true
            compare(panel.name, "")
            device.connectDevice("javad")
            compare(device.calls, [])
            verify(!panel.hideBlock)
            compare(loaded(panel), null)
            device.toolbar.show(terminal)
            device.toolbar.show(connect)
            device.disconnectDevice()
            compare(device.calls, [])
        }

        function test_anUnknownDeviceShowsTheTitleWithoutContent() {
            const panel = make()
            device.connectDevice("other")
            verify(!panel.hideBlock)
            compare(String(panel.source), "")
            compare(loaded(panel), null)
            compare(activity(), [])
        }

        function test_aModemTitleStaysAfterItDisconnects() {
            const panel = make()
            device.connectDevice("velmarModem")
            compare(panel.name, "Modem Info")
            device.disconnectDevice()
            compare(panel.name, "Modem Info")
            device.connectDevice("javad")
            compare(panel.name, "Receiver Info")
        }
    }
}
