import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The log-files page: four panels in their places at any width, the polling of
// the log-file model and of the AFRM settings with the page, and the AFRM rows.
Item {
    id: root

    readonly property var standIn: mainModel
    readonly property Item contentItem: content

    width: 1400
    height: 900

    Item {
        id: content

        anchors.fill: parent
    }

    FakeJavad {
        id: device

        realModel: root.standIn
    }

    Component {
        id: holderComponent

        Item {}
    }

    TestCase {
        name: "LogfilesPage"
        when: windowShown

        readonly property var margin: mainModel.collection.style.size.margin

        function init() {
            wait(1)
            device.connected = true
            device.mode.value = false
            device.toolbar.lastActivePage = Enums.LastActivePage.Files
            device.toolbar.previousPage = -1
            device.logfile.file.afrmData.period.value = 10
            device.logfile.file.afrmData.count.value = 3
            device.clear()
        }

        function make(width, height) {
            const component = device.component("qrc:/main/Qml/Javad/Logfiles.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, content, { width: width || 1300, height: height || 800 })
            const page = component.createObject(holder)
            verify(page)
            return page
        }

        function groups(page) {
            return page.children.filter(c => c instanceof GroupBox)
        }

        function writes() {
            return device.actions().filter(c => c.indexOf("=") > 0)
        }

        function activity() {
            return device.actions().filter(c => c === "logfile.update" || c === "logfile.idle"
                                                || c === "afrm.update" || c === "afrm.idle").sort()
        }

        function test_thePanelsAtAnyWidth_data() {
            return [ { tag: "1300 wide", width: 1300 }, { tag: "1000 wide", width: 1000 }, { tag: "1900 wide", width: 1900 } ]
        }

        function test_thePanelsAtAnyWidth(data) {
            const page = make(data.width, 800)
            const D = margin.def, G = margin.betweenGroups
            const W = data.width - 2 * D, H = 800 - 2 * D
            const C = W / 3.7
            compare(page.width, W)
            const [list, control, afrm, records] = groups(page)
            fuzzyCompare(control.width, C, 0.01)
            fuzzyCompare(afrm.width, C, 0.01)
            fuzzyCompare(records.width, C, 0.01)
            fuzzyCompare(list.width, W - 2 * (C + G), 0.01)
            fuzzyCompare(control.x, list.width + G, 0.01)
            fuzzyCompare(afrm.x, control.x + C + G, 0.01)
            compare(list.y, D)
            compare(list.height, H - 2 * D)
            compare(control.y, D)
            compare(afrm.y, D)
            compare(afrm.height, H / 2)
            compare(records.y, D + H / 2 + G)
            compare(records.y + records.height, H - D)
            compare(afrm.name, "AFRM")
            compare(records.name, "Current Records")
        }

        function test_theAfrmRows() {
            const page = make()
            const afrm = groups(page)[2]
            const rows = Tree.all(afrm, i => i.param !== undefined)
            compare(rows.map(r => r.param.name), ["Period", "Count", "Count Remains"])
            compare(rows.map(r => r.height), [40, 40, 40].map(() => mainModel.collection.style.size.height.cell))
            compare(rows[1].y, rows[0].y + rows[0].height)
            verify(rows[0].valid !== undefined && rows[1].valid !== undefined) // edit rows
            verify(rows[2].valid === undefined)                                   // a read-only row
            compare(rows[0].widthValue, rows[0].width * 0.3)
        }

        // Finishing an edit writes a changed text as typed, and nothing else;
        // the rows stay editable while recording runs.
        function test_editingTheAfrmSettings() {
            const page = make()
            device.mode.value = true
            const field = Tree.find(groups(page)[2], i => i.setValue !== undefined && i.value === "10")
            verify(field.enabled)
            device.clear()
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(writes(), [])
            field.selectAll()
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_Return)
            compare(writes(), ["period=x5"])
        }

        function test_pollingFollowsThePage() {
            make()
            compare(activity(), ["afrm.update", "logfile.update"])
            device.clear()
            device.toolbar.show(Enums.LastActivePage.Tools)
            compare(activity(), ["afrm.idle", "logfile.idle"])
            device.clear()
            device.toolbar.show(Enums.LastActivePage.Menu)
            compare(activity(), [])
            device.toolbar.show(Enums.LastActivePage.Files)
            compare(activity(), ["afrm.update", "logfile.update"])
            device.clear()
            device.connected = false
            device.mainModel.disconnected()
            compare(activity(), ["afrm.idle", "logfile.idle"])
        }

        function test_thePageShowsOnlyWhenItIsTheCurrentPage() {
            const page = make()
            verify(page.visible)
            device.toolbar.show(Enums.LastActivePage.Terminal)
            verify(!page.visible)
        }
    }
}
