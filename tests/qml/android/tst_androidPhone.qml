import QtQuick
import QtTest
import QtQuick.Templates as T
import Enums
import "../shared/Tree.js" as Tree

// The phone window against the simulated devices, over loopback TCP as on
// Android, where the connect page offers no serial ports. The tests run in
// order on one model: each starts from what the one before left.
Item {
    id: harness

    readonly property var collection: mainModel.collection
    readonly property var toolbar: collection.mainToolbar
    property var window: null

    SignalSpy {
        id: connectedSpy

        target: mainModel
        signalName: "connected"
    }

    SignalSpy {
        id: disconnectedSpy

        target: mainModel
        signalName: "disconnected"
    }

    TestCase {
        name: "AndroidPhone"
        when: windowShown

        function initTestCase() {
            verify(simulatorPorts.velmar > 0 && simulatorPorts.javad > 0, "the simulated devices listen on loopback")
            const component = Qt.createComponent("qrc:/main/Qml/Android/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            harness.window = component.createObject(harness, { width: 412, height: 915 })
            verify(harness.window)
            waitForRendering(harness.window.contentItem)
        }

        function cleanupTestCase() {
            if (mainModel.isConnected())
                mainModel.closeCurrentPort()
            harness.window.destroy()
        }

        function page(name) {
            return findChild(harness.window.contentItem, name)
        }

        function view(of) {
            return Tree.find(of, i => i.contentChildren !== undefined && i.takeItem !== undefined && i.orientation !== undefined)
        }

        function labels(of) {
            return Tree.all(of, i => i instanceof T.TabButton && i.title !== undefined)
                       .sort((a, b) => a.index - b.index).map(t => t.title)
        }

        // Brings a tab into view the way the operator does: a tap on it.
        function showTab(of, index) {
            const tab = Tree.all(of, i => i instanceof T.TabButton && i.index === index)[0]
            mouseClick(tab)
            const shown = view(of).itemAt(index)
            tryVerify(() => shown.mapToItem(of, 0, 0).x === 0, 2000, "tab " + index + " in view")
            return shown
        }

        function connectOverNetwork(family) {
            const connect = page("connectPage")
            const panel = showTab(connect, 0)
            mouseClick(Tree.find(panel, i => i.name === "network" && i.srcUp !== undefined))
            compare(collection.connection.source, Enums.ConnectionSource.Network)
            collection.connection.port.network.host = "127.0.0.1"
            collection.connection.port.network.port = String(simulatorPorts[family])
            connectedSpy.clear()
            const button = Tree.find(panel, i => i.textNewConnect !== undefined)
            tryVerify(() => button.enabled)
            mouseClick(button)
            connectedSpy.wait(10000)
        }

        function disconnectBySwitch() {
            toolbar.lastActivePage = Enums.LastActivePage.Connect
            const middle = showTab(page("connectPage"), 1)
            disconnectedSpy.clear()
            mouseClick(Tree.find(middle, i => i instanceof T.Switch))
            disconnectedSpy.wait(5000)
        }

        function test_1_firstStartOffersOnlyANewConnectionWithoutSerialPorts() {
            const connect = page("connectPage")
            verify(connect.visible)
            compare(labels(connect), ["New connection"])
            const panel = view(connect).itemAt(0)
            verify(Tree.find(panel, i => i.name === "network" && i.srcUp !== undefined), "the network source")
            compare(Tree.find(panel, i => i.name === "serialPort" && i.srcUp !== undefined), null,
                    "no serial ports on Android")
            // A first start opens on a source the page shows, so the connect
            // button never names a serial port the operator cannot see.
            compare(mainModel.collection.connection.source, Enums.ConnectionSource.Bluetooth)
            compare(labels(page("menuPage")), ["Language", "About Program"])
        }

        function test_2_aVelmarReceiverConnects() {
            connectOverNetwork("velmar")
            verify(mainModel.isVelmar())
            const connect = page("connectPage")
            compare(labels(connect), ["New connection", "Current connection", "Recent connections"])
            compare(view(connect).currentIndex, 1)
            compare(String(page("viewLoader").source), "Velmar.qml")
            compare(toolbar.lastActivePage, Enums.LastActivePage.Connect)
            // The summary fills with what the receiver reports.
            const middle = view(connect).itemAt(1)
            tryVerify(() => Tree.texts(middle).indexOf("SIM-V-03158") >= 0, 10000, Tree.texts(middle).join("|"))
            // The toolbar offers the receiver's pages.
            verify(Tree.find(harness.window.header, i => i.objectName === "Satellites"))
            const recent = showTab(connect, 2)
            tryVerify(() => Tree.texts(recent).some(t => t.indexOf(String(simulatorPorts.velmar)) >= 0))
        }

        function test_3_theMenuHasNoOptionTabForVelmar() {
            mouseClick(Tree.find(harness.window.header, i => i.objectName === "Menu"))
            compare(toolbar.lastActivePage, Enums.LastActivePage.Menu)
            verify(page("menuPage").visible)
            verify(!page("connectPage").visible)
            compare(labels(page("menuPage")), ["Language", "About Program"])
        }

        function test_4_aDisconnectionShowsTheConnectPage() {
            disconnectBySwitch()
            compare(toolbar.lastActivePage, Enums.LastActivePage.Connect)
            verify(page("connectPage").visible)
            compare(page("viewLoader").item, null)
            compare(String(page("viewLoader").source), "")
            compare(labels(page("connectPage")), ["New connection", "Last connection", "Recent connections"])
        }

        function test_5_terminalModeShowsTheTerminalOnly() {
            collection.terminalMode.active = true
            connectedSpy.clear()
            mouseClick(Tree.find(view(page("connectPage")).itemAt(1), i => i instanceof T.Switch))
            connectedSpy.wait(10000)
            compare(toolbar.lastActivePage, Enums.LastActivePage.Terminal)
            compare(String(page("viewLoader").source), "TerminalMode.qml")
            const terminal = page("terminalModeTerminal")
            verify(terminal && terminal.visible)
            verify(!page("connectPage").visible)
            disconnectBySwitch()
            collection.terminalMode.active = false
        }

        function test_6_aJavadReceiverBringsTheOptionTab() {
            connectOverNetwork("javad")
            verify(mainModel.isJavad())
            compare(String(page("viewLoader").source), "Javad.qml")
            compare(labels(page("menuPage")), ["Autorization options", "Language", "About Program"])
            disconnectBySwitch()
            compare(labels(page("menuPage")), ["Autorization options", "Language", "About Program"])
            connectOverNetwork("velmar")
            compare(labels(page("menuPage")), ["Language", "About Program"])
            disconnectBySwitch()
        }
    }
}
