import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The log-file list: its column heads sort through the model and show the
// direction, a click selects a file, and the list is read again when the
// automatic recording stops.
Item {
    id: root

    readonly property var standIn: mainModel

    width: 800
    height: 600

    FakeJavad {
        id: device

        realModel: root.standIn
    }

    TestCase {
        name: "LogfileList"
        when: windowShown

        function init() {
            wait(1) // the last test's panels are gone before their model is used again
            device.downloadMode = false
            device.mode.value = false
            device.files.selectedName = ""
            device.files.sortedColumn = -1
            device.files.up = true
            device.fill(device.files, [
                { name: "log0302a", size: "2.37 MB", date: "2026-03-02 08:12", bytes: 2480123 },
                { name: "base0305a", size: "15.00 MB", date: "2026-03-05 06:00", bytes: 15728640 },
                { name: "log0309a", size: "716.80 kB", date: "2026-03-09 10:41", bytes: 734003 },
            ])
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Javad/Logfiles/ListPanel.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, root)
            const panel = component.createObject(holder, { model: device.logfile })
            verify(panel)
            device.clear()
            return panel
        }

        Component {
            id: holderComponent
            Item { width: 700; height: 500 }
        }

        // The list with its rows laid out.
        function list(panel) {
            const view = Tree.listView(panel)
            tryVerify(() => view.count === 0 || view.itemAtIndex(view.count - 1) !== null)
            return view
        }

        function header(panel) {
            return Tree.find(panel, i => i.widthName !== undefined && i.color !== undefined && i.modelLogfile === undefined
                                        && i.model === undefined)
        }

        function cells(panel) {
            return Tree.all(header(panel), i => i.index !== undefined && i.text !== undefined && i.arrowX !== undefined)
        }

        function arrow(cell) {
            return Tree.find(cell, i => i instanceof Image)
        }

        function sorts() {
            return device.calls.filter(c => c.startsWith("sortColumn"))
        }

        function test_headsAndRowsShareTheColumns() {
            const panel = make()
            const [name, size, date] = cells(panel)
            compare([name.text, size.text, date.text], ["Name", "Size", "Date"])
            compare(name.x, 2)
            compare(name.width, 700 * 0.40)
            compare(date.width, 700 * 0.34)
            compare(date.x + date.width, 698)
            compare(size.width, 700 - 700 * 0.40 - 700 * 0.34 - 8)
            const view = list(panel)
            const row = view.itemAtIndex(0)
            const texts = Tree.all(row, i => i.selected !== undefined && i.text !== undefined)
            compare(texts.map(t => t.text), ["log0302a", "2.37 MB", "2026-03-02 08:12"])
            for (let i = 0; i < 3; ++i) {
                const head = [name, size, date][i]
                compare(texts[i].mapToItem(panel, 0, 0).x, head.mapToItem(panel, 0, 0).x)
                compare(texts[i].width, head.width)
            }
        }

        // Single taps sort or clear; a tap completing a double tap and a long
        // press on the desktop do nothing.
        function test_tapsOnTheHeads_data() {
            return [
                { tag: "left on Name", cell: 0, gesture: "left", calls: ["sortColumn:0"] },
                { tag: "left on Size", cell: 1, gesture: "left", calls: ["sortColumn:1"] },
                { tag: "left on Date", cell: 2, gesture: "left", calls: ["sortColumn:2"] },
                { tag: "right on Size clears", cell: 1, gesture: "right", calls: ["sortColumn:-1"] },
                { tag: "right on Date clears", cell: 2, gesture: "right", calls: ["sortColumn:-1"] },
                { tag: "touch tap on Date", cell: 2, gesture: "touch", calls: ["sortColumn:2"] },
                { tag: "double tap sorts once", cell: 0, gesture: "double", calls: ["sortColumn:0"] },
                { tag: "three quick taps sort once", cell: 1, gesture: "triple", calls: ["sortColumn:1"] },
                { tag: "long press on the desktop", cell: 1, gesture: "long", calls: [] },
                { tag: "long press on Android clears", cell: 1, gesture: "long", android: true, calls: ["sortColumn:-1"] },
            ]
        }

        function test_tapsOnTheHeads(data) {
            const panel = make()
            const cell = cells(panel)[data.cell]
            cell.android = data.android === true
            const x = cell.width / 2, y = cell.height / 2
            if (data.gesture === "left") {
                mouseClick(cell, x, y, Qt.LeftButton)
            } else if (data.gesture === "right") {
                mouseClick(cell, x, y, Qt.RightButton)
            } else if (data.gesture === "touch") {
                const touch = touchEvent(cell)
                touch.press(0, cell, x, y).commit()
                touch.release(0, cell, x, y).commit()
            } else if (data.gesture === "double" || data.gesture === "triple") {
                // Taps in quick succession, within the double-click interval.
                for (let i = 0; i < (data.gesture === "double" ? 2 : 3); ++i) {
                    const touch = touchEvent(cell)
                    touch.press(0, cell, x, y).commit()
                    touch.release(0, cell, x, y).commit()
                }
            } else {
                mousePress(cell, x, y, Qt.LeftButton)
                wait(Qt.styleHints.mousePressAndHoldInterval + 300)
                mouseRelease(cell, x, y, Qt.LeftButton)
            }
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            compare(sorts(), data.calls)
        }

        function test_aRightClickOnARowChangesNothing() {
            const panel = make()
            const row = list(panel).itemAtIndex(1)
            mouseClick(row, 10, row.height / 2, Qt.RightButton)
            compare(device.files.selectedName, "")
            compare(device.actions(), [])
        }

        // One arrow at most, on the sorted column, pointing the model's way,
        // right after the laid-out text.
        function test_theArrowFollowsTheSort_data() {
            return [
                { tag: "unsorted", column: -1, up: true, arrows: ["", "", ""] },
                { tag: "name ascending", column: 0, up: true, arrows: ["arrowUp", "", ""] },
                { tag: "size descending", column: 1, up: false, arrows: ["", "arrowDown", ""] },
                { tag: "date ascending", column: 2, up: true, arrows: ["", "", "arrowUp"] },
            ]
        }

        function test_theArrowFollowsTheSort(data) {
            const panel = make()
            device.files.up = data.up
            device.files.sortedColumn = data.column
            const shown = cells(panel).map(c => String(arrow(c).source).replace("qrc:/assets/", ""))
            compare(shown, data.arrows)
            // A change of direction alone comes as a change of the sorted column too.
            if (data.column >= 0) {
                device.files.up = !data.up
                device.files.sortedColumn = -1
                device.files.sortedColumn = data.column
                compare(String(arrow(cells(panel)[data.column]).source), "qrc:/assets/" + (data.up ? "arrowDown" : "arrowUp"))
                tryCompare(arrow(cells(panel)[data.column]), "status", Image.Ready)
            }
        }

        function test_theArrowStandsAtTheEndOfTheText() {
            const panel = make()
            const [name, size] = cells(panel)
            const nameText = Tree.find(name, i => i.contentWidth !== undefined && i.visible)
            const sizeText = Tree.find(size, i => i.contentWidth !== undefined && i.visible)
            // Left aligned: right after the text.
            fuzzyCompare(arrow(name).x, nameText.contentWidth, 0.5)
            // Centred: at the right end of the centred text.
            fuzzyCompare(arrow(size).x, size.width / 2 + sizeText.contentWidth / 2, 0.5)
            // A head too long for its cell wraps, and its arrow is cut by the cell.
            size.text = "A very long heading for the size column that cannot fit"
            verify(sizeText.truncated)
            verify(sizeText.contentWidth <= size.width)
            fuzzyCompare(arrow(size).x, size.width / 2 + sizeText.contentWidth / 2, 0.5)
            verify(arrow(size).x > size.width * 0.8)
            verify(size.clip)
        }

        function test_aClickSelectsARow() {
            const panel = make()
            const view = list(panel)
            const row = view.itemAtIndex(1)
            mouseClick(row, row.width / 2, row.height / 2)
            compare(device.files.selectedName, "base0305a")
            const texts = Tree.all(row, i => i.selected !== undefined && i.text !== undefined)
            verify(texts.every(t => t.selected && t.font.bold && t.fontShift === 2))
            const other = Tree.all(view.itemAtIndex(0), i => i.selected !== undefined && i.text !== undefined)
            verify(other.every(t => !t.selected && !t.font.bold && t.fontShift === 0))
            // Again: still selected, the name written again.
            device.clear()
            mouseClick(row, 5, row.height / 2)
            compare(device.files.selectedName, "base0305a")
            // The file goes: no row is marked until another is clicked.
            device.files.remove(1)
            tryVerify(() => view.itemAtIndex(1) && view.itemAtIndex(1).name === "log0309a")
            for (let i = 0; i < view.count; ++i)
                verify(!view.itemAtIndex(i).selected, view.itemAtIndex(i).name)
        }

        // Recording stopping reads the list again, unless a download has the link.
        function test_theListIsReadWhenRecordingStops_data() {
            return [
                { tag: "recording starts", from: false, to: true, download: false, calls: [] },
                { tag: "recording stops", from: true, to: false, download: false, calls: ["list.update"] },
                { tag: "recording stops during a download", from: true, to: false, download: true, calls: [] },
            ]
        }

        function test_theListIsReadWhenRecordingStops(data) {
            device.mode.value = data.from
            make()
            device.downloadMode = data.download
            device.mode.value = data.to
            compare(device.actions().filter(c => c === "list.update"), data.calls)
        }
    }
}
