import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The Bluetooth source page: device list, filter toggle, scan button, errors.
Item {
    id: root

    // The program's model; the fake below shadows `mainModel` for the documents.
    readonly property var standIn: mainModel

    width: 420
    height: 600

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    QtObject {
        id: statusBar

        property string message
        property bool error
    }

    TestCase {
        name: "Bluetooth"
        when: windowShown

        readonly property var bluetooth: device.connection.port.bluetooth

        function init() {
            bluetooth.names = ["Rover", "Base", "Modem"]
            bluetooth.addresses = ["00:00:00:00:00:01", "00:00:00:00:00:02", "00:00:00:00:00:03"]
            bluetooth.devices = 3
            bluetooth.selectedIndex = 0
            bluetooth.filter = true
            bluetooth.error = ""
            bluetooth.state = "Scan Devices"
            statusBar.message = ""
            statusBar.error = false
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Connection/Bluetooth.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, root, { model: bluetooth, width: 400, height: 500 })
            verify(page)
            return page
        }

        function list(page) {
            return Tree.find(page, i => i instanceof ListView)
        }

        function row(page, index) {
            const view = list(page)
            waitForRendering(view)
            return view.itemAtIndex(index)
        }

        function test_rowsShowNameOverAddressAndTheSelection() {
            const page = make()
            compare(list(page).count, 3)
            const second = row(page, 1)
            verify(Tree.text(second, "Base"))
            verify(Tree.text(second, "00:00:00:00:00:02"))
            compare(Tree.text(second, "Base").font.pointSize, 14)
            compare(Tree.text(second, "00:00:00:00:00:02").font.pointSize, 10)
            const selected = String(mainModel.collection.style.color.general.secondary)
            compare(String(row(page, 0).color), selected)
            compare(String(second.color), String(Qt.color("transparent")))
            // The model moves the selection by itself.
            bluetooth.selectedIndex = 1
            compare(String(second.color), selected)
            compare(String(row(page, 0).color), String(Qt.color("transparent")))
        }

        function test_aClickWritesTheRowOnlyWhenItIsNotSelected() {
            const page = make()
            device.clear()
            mouseClick(row(page, 2))
            compare(device.calls, ["bluetooth.selectedIndex=2"])
            wait(400) // not a double click
            mouseClick(row(page, 2))
            compare(device.calls, ["bluetooth.selectedIndex=2"])
        }

        function test_aDoubleClickSelectsAndAsksToConnect() {
            const page = make()
            const spy = createTemporaryObject(spyComponent, root, { target: page, signalName: "connectToDevice" })
            mouseDoubleClickSequence(row(page, 1))
            compare(bluetooth.selectedIndex, 1)
            compare(spy.count, 1)
        }

        Component {
            id: spyComponent

            SignalSpy {}
        }

        function test_aNewDeviceCountBuildsEveryRowAnew() {
            const page = make()
            // Renamed in place: the model announces nothing until the count changes.
            bluetooth.names.splice(0, 3, "A", "B", "C", "D")
            verify(Tree.text(row(page, 0), "Rover"))
            bluetooth.devices = 4
            compare(list(page).count, 4)
            verify(Tree.text(row(page, 0), "A"))
            verify(Tree.text(row(page, 3), "D"))
        }

        function test_noDevicesLeavesTheScanButtonWorking() {
            bluetooth.devices = 0
            const page = make()
            compare(list(page).count, 0)
            const scan = Tree.text(page, "Scan Devices")
            verify(scan)
            device.clear()
            mouseClick(scan)
            compare(device.calls, ["bluetooth.action"])
        }

        function test_theStateIsAskedAtCreationAndOnEachLanguageChange() {
            const page = make()
            compare(device.count("bluetooth.requestState"), 1)
            device.mainModel.appLanguageChanged()
            compare(device.count("bluetooth.requestState"), 2)
            bluetooth.state = "Stop"
            verify(Tree.text(page, "Stop"))
        }

        function test_theFilterButtonTogglesTheModelsFilter() {
            const page = make()
            const button = Tree.find(page, i => i.suffix !== undefined)
            compare(button.srcUp, "qrc:/assets/filterU.svg")
            compare(button.srcFocus, "qrc:/assets/filterF.svg")
            mouseClick(button)
            compare(bluetooth.filter, false)
            compare(button.srcUp, "qrc:/assets/filterNoU.svg")
            compare(button.srcFocus, "qrc:/assets/filterNoF.svg")
            mouseClick(button)
            compare(bluetooth.filter, true)
        }

        function test_modelErrorsGoToTheStatusLineInItsColour() {
            const page = make()
            statusBar.error = true
            bluetooth.error = "No Bluetooth adapter"
            compare(statusBar.message, "No Bluetooth adapter")
            verify(statusBar.error)
            statusBar.message = "other"
            bluetooth.error = ""
            compare(statusBar.message, "other")
        }

        function test_layoutKeepsToolbarAndButtonInPlace() {
            const page = make()
            const style = mainModel.collection.style
            const toolbar = Tree.find(page, i => i.model === bluetooth && i.radius === 4)
            compare(toolbar.height, style.size.height.pageToolbar - 8)
            compare(toolbar.width, page.width)
            const view = list(page)
            compare(view.y, toolbar.height + 4)
            const scan = Tree.find(page, i => i.text === "Scan Devices" && i.clicked !== undefined)
            compare(scan.x, 4)
            compare(scan.width, page.width - 8)
            compare(scan.y + scan.height, page.height)
            compare(view.y + view.height, scan.y - 4)
        }
    }
}
