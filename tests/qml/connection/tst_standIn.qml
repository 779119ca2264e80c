import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The connect page against the stand-in model: choosing a source, connecting to
// a simulated receiver, the last and the recent connections.
Item {
    id: root

    // Popups centre themselves in the window's content item.
    readonly property Item contentItem: area

    width: 1300
    height: 760

    Item {
        id: area

        anchors.fill: parent
    }

    QtObject {
        id: statusBar

        property string message
        property bool error
    }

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

    SignalSpy {
        id: errorSpy

        target: mainModel
        signalName: "error"
    }

    TestCase {
        name: "ConnectPageWithStandIn"
        when: windowShown

        readonly property var connection: mainModel.collection.connection
        readonly property var toolbar: mainModel.collection.mainToolbar

        function init() {
            toolbar.lastActivePage = Enums.LastActivePage.Connect
        }

        function cleanup() {
            if (mainModel.isConnected()) {
                disconnectedSpy.clear()
                mainModel.closeCurrentPort()
                disconnectedSpy.wait(5000)
            }
            connectedSpy.clear()
            disconnectedSpy.clear()
            errorSpy.clear()
        }

        function make() {
            const component = Qt.createComponent("qrc:/main/Qml/Connection.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, area, { page: Enums.LastActivePage.Connect })
            verify(page)
            return page
        }

        function sourceButton(page, name) {
            return Tree.find(page, i => i.name === name && i.srcUp !== undefined)
        }

        function connectButton(page) {
            return Tree.find(page, i => i.textNewConnect !== undefined)
        }

        function lastSwitch(page) {
            const last = Tree.find(page, i => i.titleName !== undefined && i.updateAll !== undefined)
            return Tree.find(last, i => i instanceof T.Switch)
        }

        function lastPanel(page) {
            return Tree.find(page, i => i.titleName !== undefined && i.updateAll !== undefined)
        }

        function choosePort(name) {
            const port = connection.port.serialPort.port
            const row = port.values.indexOf(name)
            verify(row >= 0, name + " is listed among " + port.values)
            port.index = row
        }

        function connectSimulated(page, name) {
            mouseClick(sourceButton(page, "serialPort"))
            choosePort(name)
            tryVerify(() => connectButton(page).enabled)
            connectedSpy.clear()
            mouseClick(connectButton(page))
            connectedSpy.wait(10000)
        }

        // The current page's button is drawn in the style's secondary colour:
        // the stand-in names the dark current-look icon for it, the light pair
        // for every other button, and follows the page as it changes.
        function test_theCurrentPageHasItsCurrentIcon() {
            const images = toolbar.images
            compare(images.connection, ["qrc:/assets/connectionA.svg", "qrc:/assets/connectionA.svg"])
            compare(images.menu, ["qrc:/assets/menuU.svg", "qrc:/assets/menuF.svg"])
            toolbar.lastActivePage = Enums.LastActivePage.Files
            compare(images.logfiles, ["qrc:/assets/logfilesA.svg", "qrc:/assets/logfilesA.svg"])
            compare(images.connection, ["qrc:/assets/connectionU.svg", "qrc:/assets/connectionF.svg"])
            toolbar.lastActivePage = Enums.LastActivePage.Menu
            compare(images.menu, ["qrc:/assets/menuA.svg", "qrc:/assets/menuA.svg"])
            compare(images.logfiles, ["qrc:/assets/logfilesU.svg", "qrc:/assets/logfilesF.svg"])
        }

        function test_sourceButtonsWriteTheSourceAndLoadItsPage() {
            const page = make()
            mouseClick(sourceButton(page, "network"))
            compare(connection.source, Enums.ConnectionSource.Network)
            verify(Tree.find(page, i => i.modelPort === connection.port))
            mouseClick(sourceButton(page, "serialPort"))
            compare(connection.source, Enums.ConnectionSource.SerialPort)
            verify(Tree.find(page, i => i.model === connection.port.serialPort && i instanceof StackView))
            verify(!Tree.find(page, i => i.modelPort === connection.port))
        }

        function test_theConnectLabelComesFromTheModel() {
            const page = make()
            mouseClick(sourceButton(page, "network"))
            connection.port.network.host = ""
            connection.port.network.port = ""
            tryCompare(connection, "newConnect", "")
            const button = connectButton(page)
            verify(!button.enabled)
            compare(button.contentItem.text, "Select connection parameters")

            mouseClick(sourceButton(page, "serialPort"))
            choosePort("SIM-JAVAD")
            tryVerify(() => connection.newConnect !== "")
            verify(button.enabled)
            compare(button.contentItem.text, connection.newConnect)
        }

        function test_aSimulatedJavadConnectsAndIsRecognised() {
            const page = make()
            connectSimulated(page, "SIM-JAVAD")
            verify(mainModel.isConnected())
            verify(!mainModel.isSino())
            verify(mainModel.isJavad())
            compare(lastPanel(page).titleName, "Current connection")
            verify(lastSwitch(page).checked)
            const info = Tree.find(page, i => i.name === "Receiver Info" && i.hideBlock !== undefined)
            verify(!info.hideBlock)

            // The connection is now the newest recent one, current in the list
            // even when the list was empty before.
            const recent = connection.recent
            const panel = Tree.find(page, i => i.model === recent && i.logging !== undefined)
            tryVerify(() => panel.visible)
            const list = Tree.find(panel, i => i instanceof ListView)
            compare(list.currentIndex, 0)
            const button = Tree.find(panel, i => i.openRecentPortStarted !== undefined)
            compare(button.contentItem.text, recent.info(0))
            verify(button.contentItem.text.indexOf("SIM-JAVAD") >= 0)
        }

        function test_theLastConnectionSwitchClosesAndReopens() {
            const page = make()
            connectSimulated(page, "SIM-VELMAR")
            verify(mainModel.isVelmar())
            const action = lastSwitch(page)

            disconnectedSpy.clear()
            mouseClick(action)
            disconnectedSpy.wait(5000)
            compare(lastPanel(page).titleName, "Last connection")
            verify(!action.checked)
            verify(action.enabled)
            verify(connection.currentConnectionType !== "")

            connectedSpy.clear()
            mouseClick(action)
            connectedSpy.wait(10000)
            verify(mainModel.isVelmar())
            compare(lastPanel(page).titleName, "Current connection")
            verify(action.checked)
        }

        function test_whileLoggingRunsTheConnectionIsKept() {
            const page = make()
            connectSimulated(page, "SIM-SINO")
            const logging = mainModel.collection.receiver.logging
            const folder = StandardPaths.writableLocation(StandardPaths.TempLocation)
            logging.start(folder + "/velmar-connect-test.txt")
            tryVerify(() => logging.active, 3000)

            mouseClick(lastSwitch(page))
            verify(lastSwitch(page).checked)
            connectedSpy.clear()
            mouseClick(connectButton(page))
            wait(300)
            verify(mainModel.isConnected())
            compare(connectedSpy.count, 0)
            compare(disconnectedSpy.count, 0)
            logging.cancel()
            tryVerify(() => !logging.active, 3000)
        }

        function test_recentConnectionsConnectAndDelete() {
            const page = make()
            connectSimulated(page, "SIM-MODEM")
            verify(mainModel.isVelmarModem())
            disconnectedSpy.clear()
            mainModel.closeCurrentPort()
            disconnectedSpy.wait(5000)

            const recent = connection.recent
            verify(recent.count > 0)
            const panel = Tree.find(page, i => i.model === recent && i.logging !== undefined)
            tryVerify(() => panel.visible)
            const button = Tree.find(panel, i => i.openRecentPortStarted !== undefined)
            compare(button.contentItem.text, recent.info(0))

            connectedSpy.clear()
            mouseClick(button)
            connectedSpy.wait(10000)
            verify(mainModel.isVelmarModem())
            disconnectedSpy.clear()
            mainModel.closeCurrentPort()
            disconnectedSpy.wait(5000)

            const before = recent.count
            const remove = Tree.find(panel, i => i.srcDisable === "qrc:/assets/deleteX.svg")
            tryVerify(() => remove.enabled)
            mouseClick(remove)
            compare(recent.count, before - 1)
        }

        function test_theRecentListIgnoresRowsOutOfRange() {
            const page = make()
            connectSimulated(page, "SIM-JAVAD")
            const recent = connection.recent
            const count = recent.count
            verify(count > 0)
            const first = recent.info(0)
            for (const row of [-1, count, count + 5]) {
                compare(recent.info(row), "")
                recent.remove(row)
                compare(recent.count, count)
            }
            compare(recent.info(0), first)
            // An out-of-range row opens nothing and leaves the open connection alone.
            mainModel.openRecentPort(-1)
            mainModel.openRecentPort(count)
            wait(200)
            verify(mainModel.isJavad())
            compare(disconnectedSpy.count, 0)
        }
    }
}
