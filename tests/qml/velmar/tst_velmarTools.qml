import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Velmar tools page: three panels, the firmware loader's signals, and the
// receiver reset, which ends on the Connect page and connects again later.
Item {
    id: root

    readonly property var standIn: mainModel
    readonly property Item contentItem: content

    width: 1220
    height: 760

    FakeMain {
        id: device

        realModel: root.standIn
    }

    Item {
        id: content

        anchors.fill: parent

        // The page set as the main window holds it: dropped at once when the port closes.
        Loader {
            id: pageSet

            anchors.fill: parent
            active: false
        }
    }

    TestCase {
        name: "VelmarTools"
        when: windowShown

        readonly property var style: root.standIn.collection.style
        readonly property real def: style.size.margin.def
        readonly property real gap: style.size.margin.betweenGroups
        property var page: null

        function init() {
            device.toolbar.lastActivePage = Enums.LastActivePage.Tools
            device.toolbar.previousPage = -1
            device.reset.expanded = false
            device.overBluetooth = false
            device.whileClosing = null
            device.hooks = {}
            // The shared position tools may not be part of the program yet.
            for (const tool of ["ScatterPlot", "DistToLast"]) {
                const component = Qt.createComponent("qrc:/main/Qml/Tools/" + tool + ".qml")
                if (component.status !== Component.Ready)
                    ignoreWarning(new RegExp(".*Tools/" + tool + "\\.qml: No such file or directory"))
                component.destroy()
            }
            pageSet.active = false
            // Made where `mainModel` is the fake.
            pageSet.sourceComponent = device.component("qrc:/main/Qml/Velmar/Tools.qml")
            pageSet.active = true
            tryCompare(pageSet, "status", Loader.Ready)
            page = pageSet.item
            waitForRendering(page)
            device.clear()
        }

        function cleanup() {
            pageSet.active = false
        }

        function panel(title) {
            return Tree.find(page, i => i.name === title && i.source !== undefined && i.hideBlock !== undefined)
        }

        function resetSection() {
            return Tree.find(page, i => i.model === device.reset && i.reconnect !== undefined)
        }

        function test_threePanelsOfOneWidth() {
            const w = root.width - 2 * def
            compare([page.x, page.y, page.width], [def, def, w])
            const panels = ["Scatter Plot", "Additional", "Firmware Loader"].map(panel)
            for (const p of panels) {
                fuzzyCompare(p.width, (w - 2 * gap) / 3, 0.5)
                compare(p.y, def)
                compare(p.y + p.height, page.height - def)
            }
            fuzzyCompare(panels[1].x, panels[0].width + gap, 0.5)
            fuzzyCompare(panels[2].x + panels[2].width, w, 0.5)
            compare(panels[0].props.model, device.tools.scatterPlot)
            compare(panels[1].props.model, device.tools)
            compare(panels[2].props.model, device.fwLoader)
            compare([panels[0].dynamicHeight, panels[1].dynamicHeight, panels[2].dynamicHeight], [false, false, true])
        }

        function test_theLoadersResetEndsOnTheConnectPageAndLeavesThePort() {
            device.toolbar.lastActivePage = Enums.LastActivePage.Satellites
            device.clear()
            device.fwLoader.resetReceiverOccured()
            compare(device.calls, ["page=" + Enums.LastActivePage.Connect, "toolbar.update"])
        }

        function test_theLoadersErrorsGoToTheStatusLine() {
            device.fwLoader.error("The receiver did not answer the reset.")
            device.fwLoader.error("")
            compare(device.calls, ["error:The receiver did not answer the reset.", "error:"])
        }

        function test_aRestartClosesShowsConnectAndReconnects_data() {
            return [
                { tag: "serial", bluetooth: false, wait: 60 },
                { tag: "Bluetooth", bluetooth: true, wait: 90 },
            ]
        }

        function test_aRestartClosesShowsConnectAndReconnects(data) {
            device.overBluetooth = data.bluetooth
            device.reset.restartStarted()
            compare(device.calls, ["closeCurrentPort", "page=" + Enums.LastActivePage.Connect, "toolbar.update",
                                   "bluetooth", "reconnectEx:" + data.wait])
        }

        function test_aRestartWorksWhileThePageIsHiddenAndTheSectionClosed() {
            verify(!resetSection().expanded)
            device.toolbar.lastActivePage = Enums.LastActivePage.Files
            verify(!page.visible)
            device.clear()
            device.reset.restartStarted()
            compare(device.calls, ["closeCurrentPort", "page=" + Enums.LastActivePage.Connect, "toolbar.update",
                                   "bluetooth", "reconnectEx:60"])
        }

        function test_aRestartEndsAlsoWhenClosingThePortDropsThePageSet_data() {
            return [
                { tag: "serial", bluetooth: false, wait: 60 },
                { tag: "Bluetooth", bluetooth: true, wait: 90 },
            ]
        }

        function test_aRestartEndsAlsoWhenClosingThePortDropsThePageSet(data) {
            device.overBluetooth = data.bluetooth
            device.whileClosing = () => { pageSet.active = false }
            device.reset.restartStarted()
            verify(!pageSet.item, "the page set is gone")
            compare(device.only("closeCurrentPort", "page=", "toolbar", "bluetooth", "reconnectEx"), ["closeCurrentPort", "page=" + Enums.LastActivePage.Connect, "toolbar.update",
                                   "bluetooth", "reconnectEx:" + data.wait])
        }

        function expand() {
            const title = Tree.find(page, i => i.name === "Reset Receiver" && i.expanded !== undefined)
            mouseClick(title)
            tryCompare(device.reset, "expanded", true)
            const section = resetSection()
            // The entry opens over 100 ms; what it still clips takes no clicks.
            const entry = section.parent.parent
            tryCompare(entry, "height", title.height + section.height)
            return section
        }

        function test_theSectionHoldsTwoEqualButtons() {
            const section = expand()
            compare(device.calls, ["resetReceiver.update"])
            const reset = Tree.find(section, i => i.text === "Reset" && i.confirmText !== undefined)
            const factory = Tree.find(section, i => i.text === "Reset to factory settings" && i.confirmText !== undefined)
            compare(reset.y, 8)
            compare(factory.y, reset.y + reset.height + 8)
            compare(section.height, factory.y + factory.height + 8)
            fuzzyCompare(reset.width, section.width * 0.75, 0.01)
            compare(factory.width, reset.width)
            fuzzyCompare(reset.x + reset.width / 2, section.width / 2, 0.5)
        }

        function test_theResetsAskFirst_data() {
            return [
                { tag: "keeping the settings", button: "Reset", question: "Are you sure to RESET the receiver?",
                  call: "noClearSettings" },
                { tag: "factory settings", button: "Reset to factory settings",
                  question: "Are you sure to RESET the receiver to FACTORY SETTINGS?", call: "clearSettings" },
            ]
        }

        function test_theResetsAskFirst(data) {
            const section = expand()
            device.clear()
            const button = Tree.find(section, i => i.text === data.button && i.confirmText !== undefined)
            const dialog = button.data.find(d => d.confirmed !== undefined && d.opened !== undefined)
            mouseClick(button)
            tryCompare(dialog, "opened", true)
            compare([dialog.title, dialog.text], [data.button, data.question])
            mouseClick(Tree.find(dialog.contentItem, i => i.text === "No" && i.clicked !== undefined))
            tryCompare(dialog, "visible", false)
            compare(device.calls, [])
            mouseClick(button)
            tryCompare(dialog, "opened", true)
            mouseClick(Tree.find(dialog.contentItem, i => i.text === "Yes" && i.clicked !== undefined))
            tryCompare(dialog, "visible", false)
            compare(device.calls, [data.call], "the page waits for the restart to begin")
        }
    }
}
