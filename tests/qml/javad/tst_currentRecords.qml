import QtQuick
import QtQuick.Controls
import QtTest
import "../shared/Tree.js" as Tree

// The current records: one row per slot in the heads' columns, a switch that
// stops a recording slot, all of it locked while automatic recording runs.
Item {
    id: root

    readonly property var standIn: mainModel

    width: 700
    height: 500

    FakeJavad {
        id: device

        realModel: root.standIn
    }

    Component {
        id: holderComponent

        Item {
            width: 500
            height: 300
        }
    }

    TestCase {
        name: "CurrentRecords"
        when: windowShown

        function init() {
            wait(1)
            device.mode.value = false
            device.fill(device.records, [
                { slot: "A", file: "log0312a", size: "17.24 kB", active: true },
                { slot: "B", file: "", size: "", active: false },
            ])
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Javad/Logfiles/Slots.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, root)
            const list = component.createObject(holder, { modelLogfile: device.logfile })
            verify(list)
            tryVerify(() => list.count === 0 || list.itemAtIndex(list.count - 1) !== null)
            device.clear()
            return list
        }

        function switchOf(item) {
            return Tree.find(item, i => i instanceof Switch)
        }

        function cellsOf(item) {
            return Tree.all(item, i => i.fontShift !== undefined)
        }

        function test_rowsAndHeadsShareTheColumns() {
            const list = make()
            const heads = cellsOf(list.headerItem)
            compare(heads.map(t => t.text), ["Slot", "File", "Size"])
            const width = 500
            const s = switchOf(list.headerItem).width
            verify(s > 0)
            verify(!switchOf(list.headerItem).visible)
            compare(heads[0].width, width * 0.2)
            compare(heads[2].width, (width - width * 0.2 - s) / 2)
            compare(heads[1].width, (width - width * 0.2 - s) / 2)
            for (let row = 0; row < 2; ++row) {
                const cells = cellsOf(list.itemAtIndex(row))
                for (let c = 0; c < 3; ++c) {
                    compare(cells[c].x, heads[c].x)
                    compare(cells[c].width, heads[c].width)
                }
            }
            compare(cellsOf(list.itemAtIndex(0)).map(t => t.text), ["A", "log0312a", "17.24 kB"])
        }

        function test_aSwitchShowsOnlyForARecordingSlot() {
            const list = make()
            const on = switchOf(list.itemAtIndex(0))
            const off = switchOf(list.itemAtIndex(1))
            verify(on.visible && on.checked)
            verify(!off.visible)
            compare(off.width, on.width)
        }

        // Two calls and nothing else: stop the slot, read the files again.
        function test_turningASlotOff() {
            const list = make()
            const on = switchOf(list.itemAtIndex(0))
            mouseClick(on)
            compare(device.actions(), ["turnOff:0", "list.update"])
            // Refused: the receiver still records, and the row says so.
            device.records.setProperty(0, "active", true)
            verify(on.checked && on.visible)
            device.records.setProperty(0, "active", false)
            verify(!on.visible)
        }

        function test_recordingLocksTheList() {
            const list = make()
            device.mode.value = true
            device.clear()
            verify(!list.enabled)
            compare(list.opacity, 0.4)
            verify(!switchOf(list.itemAtIndex(0)).visible)
            compare(cellsOf(list.itemAtIndex(0))[0].color, Qt.color(mainModel.collection.style.color.disable.primary))
            compare(cellsOf(list.headerItem)[0].color, Qt.color(mainModel.collection.style.color.general.primary))
            mouseClick(list.itemAtIndex(0), list.width - 20, 20)
            compare(device.actions(), [])
            device.mode.value = false
            verify(list.enabled)
            compare(list.opacity, 1)
            verify(switchOf(list.itemAtIndex(0)).visible)
        }

        function test_noSlotsShowsTheHeadsAlone() {
            device.records.clear()
            const list = make()
            compare(list.count, 0)
            verify(list.headerItem.visible)
        }
    }
}
