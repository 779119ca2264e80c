import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The new-connection panel: source buttons, the source page and the connect button.
Item {
    id: root

    // The program's model; the fake below shadows `mainModel` for the documents.
    readonly property var standIn: mainModel

    width: 520
    height: 720

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    QtObject {
        id: statusBar

        property string message
        property bool error
    }

    // The connect page's data-logging notice, as the panels use it.
    QtObject {
        id: notice

        property bool active: false
        property int opened: 0

        function open() {
            opened++
        }
    }

    TestCase {
        name: "NewConnection"
        when: windowShown

        readonly property var connection: device.connection

        function init() {
            connection.source = Enums.ConnectionSource.Network
            connection.newConnect = ""
            connection.port.bluetooth.devices = 0
            connection.port.bluetooth.selectedIndex = -1
            notice.active = false
            notice.opened = 0
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Connection/New.qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, root, {
                width: 460, height: 680,
                page: Enums.LastActivePage.Connect,
                modelConnection: connection,
                modelMainToolbar: device.toolbar,
                logging: notice
            })
            verify(panel)
            return panel
        }

        function sourceButton(panel, name) {
            return Tree.find(panel, i => i.name === name && i.srcUp !== undefined)
        }

        function pageLoader(panel) {
            return Tree.find(panel, i => i instanceof Loader && i.anchors.topMargin === 4)
        }

        function connectButton(panel) {
            return Tree.find(panel, i => i.textNewConnect !== undefined)
        }

        function test_theStoredSourceOpensItsPageAtCreation_data() {
            return [
                { tag: "serial port", source: Enums.ConnectionSource.SerialPort, name: "serialPort",
                  url: "qrc:/main/Qml/Connection/SerialPort.qml" },
                { tag: "bluetooth", source: Enums.ConnectionSource.Bluetooth, name: "bluetooth",
                  url: "qrc:/main/Qml/Connection/Bluetooth.qml" },
                { tag: "network", source: Enums.ConnectionSource.Network, name: "network",
                  url: "qrc:/main/Qml/Components/Block.qml" },
            ]
        }

        function test_theStoredSourceOpensItsPageAtCreation(data) {
            connection.source = data.source
            device.clear()
            const panel = make()
            const loader = pageLoader(panel)
            compare(String(loader.source), data.url)
            verify(loader.item)
            compare(loader.item.width, panel.width)
            compare(device.calls.filter(c => !c.startsWith("bluetooth.")), ["updateNew"])
            const button = sourceButton(panel, data.name)
            verify(button.current)
            compare(button.srcUp, "qrc:/assets/" + data.name + "A.svg")
            compare(String(button.color), String(mainModel.collection.style.color.general.secondary))
        }

        function test_aSourceButtonWritesTheSourceAndLoadsItsPage_data() {
            return [
                { tag: "serial port", name: "serialPort", source: Enums.ConnectionSource.SerialPort,
                  url: "qrc:/main/Qml/Connection/SerialPort.qml", model: "serialPort" },
                { tag: "bluetooth", name: "bluetooth", source: Enums.ConnectionSource.Bluetooth,
                  url: "qrc:/main/Qml/Connection/Bluetooth.qml", model: "bluetooth" },
            ]
        }

        function test_aSourceButtonWritesTheSourceAndLoadsItsPage(data) {
            const panel = make()
            device.clear()
            const button = sourceButton(panel, data.name)
            verify(!button.current)
            compare(button.srcUp, "qrc:/assets/" + data.name + "U.svg")
            mouseClick(button)
            compare(device.calls.filter(c => !c.startsWith("bluetooth.")), ["source=" + data.source, "updateNew"])
            const loader = pageLoader(panel)
            compare(String(loader.source), data.url)
            verify(loader.item.model === connection.port[data.model])
            verify(button.current)
            verify(!sourceButton(panel, "network").current)
            compare(sourceButton(panel, "network").srcUp, "qrc:/assets/networkU.svg")
        }

        function test_theSerialPortPageGetsTheConnectPageAndToolbar() {
            connection.source = Enums.ConnectionSource.SerialPort
            const panel = make()
            const page = pageLoader(panel).item
            compare(page.page, Enums.LastActivePage.Connect)
            verify(page.modelMainToolbar === device.toolbar)
        }

        function test_theNetworkPageIsABlockAroundTheNetworkForm() {
            const panel = make()
            const block = pageLoader(panel).item
            compare(String(block.source), "qrc:/main/Qml/Connection/Network.qml")
            verify(block.props.modelPort === connection.port)
        }

        function test_clickingTheCurrentSourceNeitherWritesNorReloads() {
            const panel = make()
            const before = pageLoader(panel).item
            device.clear()
            mouseClick(sourceButton(panel, "network"))
            compare(device.calls, [])
            verify(pageLoader(panel).item === before)
        }

        function test_goingToAnotherSourceAndBackCreatesThePageAnew() {
            const panel = make()
            const first = pageLoader(panel).item
            mouseClick(sourceButton(panel, "serialPort"))
            mouseClick(sourceButton(panel, "network"))
            verify(pageLoader(panel).item !== first)
            compare(device.count("updateNew"), 3)
        }

        function test_aSourceChangedByTheModelMovesOnlyTheHighlight() {
            const panel = make()
            const before = pageLoader(panel).item
            device.clear()
            connection.source = Enums.ConnectionSource.Bluetooth
            verify(sourceButton(panel, "bluetooth").current)
            verify(!sourceButton(panel, "network").current)
            verify(pageLoader(panel).item === before)
            compare(device.count("updateNew"), 0)
        }

        function test_theStripHoldsThreeButtonsOnThisDesktop() {
            const panel = make()
            const strip = Tree.find(panel, i => i.showPage !== undefined && i.android !== undefined)
            const style = mainModel.collection.style
            compare(strip.height, style.size.height.pageToolbar + 10)
            const serial = sourceButton(panel, "serialPort")
            const bluetooth = sourceButton(panel, "bluetooth")
            const network = sourceButton(panel, "network")
            const side = strip.height * 0.8
            for (const button of [serial, bluetooth, network]) {
                compare(button.width, side)
                compare(button.height, side)
                fuzzyCompare(button.mapToItem(strip, 0, 0).y, (strip.height - side) / 2, 0.5)
            }
            compare(serial.mapToItem(strip, 0, 0).x, 12)
            fuzzyCompare(bluetooth.mapToItem(strip, 0, 0).x, 12 + side + 16, 0.5)
            fuzzyCompare(network.mapToItem(strip, 0, 0).x, 12 + 2 * (side + 16), 0.5)
        }

        function test_aNarrowStripScrollsSideways() {
            const panel = make()
            const strip = Tree.find(panel, i => i.showPage !== undefined && i.android !== undefined)
            const flick = Tree.find(strip, i => i instanceof Flickable)
            compare(flick.contentWidth, flick.width)
            panel.width = 100
            verify(flick.contentWidth > flick.width)
            compare(flick.contentWidth, sourceButton(panel, "network").x + sourceButton(panel, "network").width)
        }

        function test_theConnectButtonFollowsNewConnect_data() {
            return [
                { tag: "nothing to connect", newConnect: "", enabled: false, label: "Select connection parameters", calls: 0 },
                { tag: "a port", newConnect: "ttyUSB0, 115200", enabled: true, label: "ttyUSB0, 115200", calls: 1 },
            ]
        }

        function test_theConnectButtonFollowsNewConnect(data) {
            const panel = make()
            const button = connectButton(panel)
            connection.newConnect = data.newConnect
            compare(button.enabled, data.enabled)
            compare(button.contentItem.text, data.label)
            compare(button.height, 80)
            compare(button.width, panel.width - 6)
            compare(button.contentItem.font.pointSize, 16)
            mouseClick(button)
            compare(device.count("openNewPort"), data.calls)
        }

        function test_whileLoggingRunsTheConnectButtonOnlyOpensTheNotice() {
            const panel = make()
            connection.newConnect = "ttyUSB0, 115200"
            notice.active = true
            mouseClick(connectButton(panel))
            compare(notice.opened, 1)
            compare(device.count("openNewPort"), 0)
        }

        function test_aDoubleClickOnABluetoothDeviceConnects_data() {
            return [
                { tag: "not logging", logging: false, opened: 0, connects: 1 },
                { tag: "logging", logging: true, opened: 1, connects: 0 },
            ]
        }

        function test_aDoubleClickOnABluetoothDeviceConnects(data) {
            const bluetooth = connection.port.bluetooth
            bluetooth.names = ["Rover", "Base"]
            bluetooth.addresses = ["00:11:22:33:44:55", "00:11:22:33:44:66"]
            bluetooth.devices = 2
            connection.source = Enums.ConnectionSource.Bluetooth
            // No connection text yet: the double-click does not ask the button.
            connection.newConnect = ""
            notice.active = data.logging
            const panel = make()
            const page = pageLoader(panel).item
            const list = Tree.find(page, i => i instanceof ListView)
            waitForRendering(list)
            const row = list.itemAtIndex(1)
            mouseDoubleClickSequence(row)
            compare(bluetooth.selectedIndex, 1)
            compare(notice.opened, data.opened)
            compare(device.count("openNewPort"), data.connects)
        }
    }
}
