import QtQuick
import QtTest
import Enums

// The main toolbar: its page buttons, and the row of buttons each connection loads.
Item {
    id: root

    width: 1000
    height: 400

    // Read here, where `mainModel` is still the stand-in itself.
    readonly property var standIn: mainModel

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    Item {
        id: holder

        width: root.width
    }

    TestCase {
        name: "Toolbar"
        when: windowShown

        readonly property var colours: mainModel.collection.style.color.general
        readonly property var pages: ["Connect", "ReceiverParams", "Terminal", "Satellites", "Files", "Tools", "Menu"]

        function init() {
            holder.width = root.width
            device.family = ""
            device.terminalMode.active = false
            device.toolbar.lastActivePage = Enums.LastActivePage.Connect
            device.clear()
        }

        function createToolbar() {
            const component = device.component("qrc:/main/Qml/Toolbar.qml")
            compare(component.status, Component.Ready, component.errorString())
            const toolbar = createTemporaryObject(component, holder)
            verify(toolbar)
            return toolbar
        }

        function buttons(toolbar) {
            const found = {}
            for (const name of pages) {
                const button = findChild(toolbar, name)
                if (button)
                    found[name] = button
            }
            return found
        }

        function leftOf(button, toolbar) {
            return button.mapToItem(toolbar, 0, 0).x
        }

        function rightOf(button, toolbar) {
            return leftOf(button, toolbar) + button.width
        }

        function isCurrent(button) {
            return Qt.colorEqual(button.color, colours.secondary) && button.border.width === 0
        }

        function test_startsWithConnectAndMenuAtTheEnds() {
            const toolbar = createToolbar()
            compare(toolbar.height, 70)
            compare(Object.keys(buttons(toolbar)).sort(), ["Connect", "Menu"])
            const found = buttons(toolbar)
            compare(found.Connect.width, 70 * 0.82)
            compare(found.Connect.height, 70 * 0.82)
            fuzzyCompare(found.Connect.y, (70 - 70 * 0.82) / 2, 0.5)
            compare(leftOf(found.Connect, toolbar), 10)
            compare(rightOf(found.Menu, toolbar), toolbar.width - 10)
            compare(device.calls.filter(c => c === "toolbar.update").length, 1)
        }

        function test_exactlyOneButtonLooksCurrent() {
            const toolbar = createToolbar()
            device.connectDevice("velmar")
            const found = buttons(toolbar)
            compare(Object.keys(found).length, 7)
            for (const name of pages) {
                mouseClick(found[name])
                compare(device.toolbar.lastActivePage, Enums.LastActivePage[name])
                for (const other of pages) {
                    compare(isCurrent(found[other]), other === name, name + " chosen, " + other)
                    if (other !== name) {
                        verify(Qt.colorEqual(found[other].color, colours.primary))
                        compare(found[other].border.width, 2)
                        verify(Qt.colorEqual(found[other].border.color, colours.secondary))
                    }
                }
            }
            device.clear()
            mouseClick(found.Menu)
            compare(device.calls, [], "clicking the current page's button again changes nothing")
            device.toolbar.lastActivePage = Enums.LastActivePage.Satellites
            verify(isCurrent(found.Satellites), "a change from elsewhere moves the current look")
            verify(!isCurrent(found.Menu))
        }

        function test_connectionLoadsTheRowOfTheFamily_data() {
            return [
                { tag: "Sino", family: "sino", terminalMode: false,
                  row: ["ReceiverParams", "Terminal", "Satellites"], tools: false },
                { tag: "Javad", family: "javad", terminalMode: false,
                  row: ["ReceiverParams", "Terminal", "Satellites", "Files", "Tools"], tools: true },
                { tag: "Velmar", family: "velmar", terminalMode: false,
                  row: ["ReceiverParams", "Terminal", "Satellites", "Files", "Tools"], tools: true },
                { tag: "VelmarModem", family: "velmarModem", terminalMode: false,
                  row: ["ReceiverParams", "Terminal", "Tools"], tools: true },
                { tag: "unknown device", family: "other", terminalMode: false,
                  row: ["ReceiverParams", "Terminal", "Satellites"], tools: false },
                { tag: "terminal mode, Velmar", family: "velmar", terminalMode: true,
                  row: ["Terminal"], tools: false },
                { tag: "terminal mode, VelmarModem", family: "velmarModem", terminalMode: true,
                  row: ["Terminal"], tools: false },
            ]
        }

        function test_connectionLoadsTheRowOfTheFamily(data) {
            const toolbar = createToolbar()
            device.terminalMode.active = data.terminalMode
            device.connectDevice(data.family)
            const found = buttons(toolbar)
            const row = pages.filter(name => name in found && name !== "Connect" && name !== "Menu")
            compare(row, data.row)
            // Left to right, 20 apart, the first 20 right of Connect.
            let edge = rightOf(found.Connect, toolbar)
            for (const name of data.row.filter(n => n !== "Tools")) {
                compare(leftOf(found[name], toolbar), edge + 20, name)
                compare(found[name].width, found.Connect.width, name)
                edge = rightOf(found[name], toolbar)
            }
            if (data.tools) {
                compare(rightOf(found.Tools, toolbar), leftOf(found.Menu, toolbar) - 20)
                holder.width = 1400
                compare(rightOf(found.Tools, toolbar), leftOf(found.Menu, toolbar) - 20, "Tools follows the width")
                compare(leftOf(found[data.row[1]], toolbar), rightOf(found.Connect, toolbar) + 40 + found.Connect.width)
            }
        }

        function test_disconnectionRemovesTheRow() {
            const toolbar = createToolbar()
            device.connectDevice("javad")
            compare(Object.keys(buttons(toolbar)).length, 7)
            device.clear()
            device.disconnectDevice()
            tryVerify(() => Object.keys(buttons(toolbar)).length === 2)
            compare(Object.keys(buttons(toolbar)).sort(), ["Connect", "Menu"])
            verify(device.calls.indexOf("connectionChanged") >= 0)
            device.connectDevice("velmarModem")
            compare(Object.keys(buttons(toolbar)).sort(), ["Connect", "Menu", "ReceiverParams", "Terminal", "Tools"])
        }

        function test_everyConnectionBuildsTheRowAnew() {
            const toolbar = createToolbar()
            device.connectDevice("sino")
            const first = findChild(toolbar, "Terminal")
            device.connectDevice("sino")
            const second = findChild(toolbar, "Terminal")
            verify(second)
            verify(first !== second)
        }

        function test_iconFollowsHoverAndTheModelsList() {
            const toolbar = createToolbar()
            device.connectDevice("sino")
            const button = findChild(toolbar, "ReceiverParams")
            const icon = findChild(button, "icon")
            compare(String(icon.source), "qrc:/assets/receiverParamsU.svg")
            mouseMove(button, button.width / 2, button.height / 2)
            compare(String(icon.source), "qrc:/assets/receiverParamsF.svg")
            const images = device.toolbar.images
            device.toolbar.images = Object.assign({}, images,
                { receiverParams: ["qrc:/assets/receiverParamsA.svg", "qrc:/assets/terminalF.svg"] })
            compare(String(icon.source), "qrc:/assets/terminalF.svg", "a new list shows at once, hovered")
            mouseMove(toolbar, 1, 1)
            compare(String(icon.source), "qrc:/assets/receiverParamsA.svg")
            device.toolbar.images = images
        }
    }
}
