import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The receiver's file list: sorting from the header, selecting, deleting one
// file and removing all under a progress dialog, and the notice of a list the
// receiver cuts short.
Item {
    id: root

    readonly property var standIn: mainModel
    readonly property Item contentItem: content

    width: 900
    height: 700

    FontMetrics {
        id: metrics
    }

    FakeMain {
        id: device

        realModel: root.standIn
    }

    Item {
        id: content

        anchors.fill: parent

        Item {
            id: holder

            width: 600
            height: 500
        }
    }

    TestCase {
        name: "VelmarFileList"
        when: windowShown

        readonly property var files: device.list.files
        readonly property real cell: root.standIn.collection.style.size.height.cell
        property var panel: null

        function init() {
            files.fill(5)
            files.total = Qt.binding(() => files.count)
            files.selectedName = ""
            files.sortedColumn = -1
            files.direction.up = true
            const component = device.component("qrc:/main/Qml/Velmar/Files/ListPanel.qml")
            compare(component.status, Component.Ready, component.errorString())
            panel = createTemporaryObject(component, holder, { model: device.list })
            verify(panel)
            waitForRendering(panel)
            device.clear()
        }

        function headerCell(index) {
            return Tree.find(panel, i => i.index === index && i.horizontalAlignment !== undefined && i.model === files)
        }

        function arrow(index) {
            return Tree.find(headerCell(index), i => i.objectName === "sortArrow")
        }

        // The table of the header and the rows, and the list of the rows in it.
        function table() {
            return Tree.find(panel, i => i.columns !== undefined && i.sideways !== undefined)
        }

        function rows() {
            return Tree.find(panel, i => i.rowWidth !== undefined && i.currentIndex !== undefined)
        }

        function row(name) {
            return Tree.find(panel, i => i.name === name && i.selected !== undefined && i.date !== undefined)
        }

        function toolbarButton(srcPart) {
            return Tree.find(panel, i => i.srcUp !== undefined && i.srcUp.indexOf(srcPart) >= 0)
        }

        function yes(dialog) {
            mouseClick(Tree.find(dialog.contentItem, i => i.text === "Yes" && i.clicked !== undefined))
        }

        function no(dialog) {
            mouseClick(Tree.find(dialog.contentItem, i => i.text === "No" && i.clicked !== undefined))
        }

        function sorts() {
            return device.only("sortColumn")
        }

        function test_aTapOnATitleSortsByItsColumn_data() {
            return [
                { tag: "Name, left", index: 0, button: Qt.LeftButton, calls: ["sortColumn:0"] },
                { tag: "Size, left", index: 1, button: Qt.LeftButton, calls: ["sortColumn:1"] },
                { tag: "Date, left", index: 2, button: Qt.LeftButton, calls: ["sortColumn:2"] },
                { tag: "Name, right", index: 0, button: Qt.RightButton, calls: ["sortColumn:-1"] },
                { tag: "Date, right", index: 2, button: Qt.RightButton, calls: ["sortColumn:-1"] },
                { tag: "Size, middle", index: 1, button: Qt.MiddleButton, calls: [] },
            ]
        }

        function test_aTapOnATitleSortsByItsColumn(data) {
            const cell = headerCell(data.index)
            mouseClick(cell, cell.width / 2, cell.height / 2, data.button)
            compare(sorts(), data.calls)
        }

        function test_aDoubleTapSortsOnce() {
            // Two taps in quick succession, as a finger makes them: the second is no single tap.
            const cell = headerCell(1)
            const touch = touchEvent(cell)
            touch.press(0, cell, cell.width / 2, cell.height / 2).commit()
            touch.release(0, cell, cell.width / 2, cell.height / 2).commit()
            touch.press(0, cell, cell.width / 2, cell.height / 2).commit()
            touch.release(0, cell, cell.width / 2, cell.height / 2).commit()
            compare(sorts(), ["sortColumn:1"])
        }

        function test_aLongPressIsNoTapOnTheDesktop() {
            const cell = headerCell(1)
            mousePress(cell, cell.width / 2, cell.height / 2)
            wait(Qt.styleHints.mousePressAndHoldInterval + 300)
            mouseRelease(cell, cell.width / 2, cell.height / 2)
            compare(sorts(), [])
        }

        function test_aTouchTapSortsAsALeftClick() {
            const cell = headerCell(2)
            const touch = touchEvent(cell)
            touch.press(0, cell, cell.width / 2, cell.height / 2).commit()
            touch.release(0, cell, cell.width / 2, cell.height / 2).commit()
            compare(sorts(), ["sortColumn:2"])
        }

        function test_onlyTheSortedColumnShowsItsArrow() {
            for (const i of [0, 1, 2])
                compare(String(arrow(i).source), "")
            files.direction.up = true
            files.sortedColumn = 1
            compare(String(arrow(0).source), "")
            compare(String(arrow(1).source), "qrc:/assets/arrowUp")
            compare(String(arrow(2).source), "")
            compare(arrow(1).status, Image.Ready, "the name resolves to the icon")
            // A direction the model does not announce changes nothing.
            files.direction.up = false
            compare(String(arrow(1).source), "qrc:/assets/arrowUp")
            files.sortedColumn = 2
            compare(String(arrow(1).source), "")
            compare(String(arrow(2).source), "qrc:/assets/arrowDown")
            compare(arrow(2).status, Image.Ready)
            files.sortedColumn = -1
            for (const i of [0, 1, 2])
                compare(String(arrow(i).source), "")
        }

        function test_theArrowStandsRightAfterTheTitle() {
            files.sortedColumn = 0
            files.sortedColumn = 2
            const centred = headerCell(2)
            const title = Tree.find(centred, i => i.text === "Date" && i.visible && i.contentWidth !== undefined)
            fuzzyCompare(arrow(2).x, centred.width / 2 + title.contentWidth / 2, 0.5)
            compare([arrow(2).width, arrow(2).height], [30, 30])
            const left = headerCell(0)
            const name = Tree.find(left, i => i.text === "Name" && i.visible && i.contentWidth !== undefined)
            fuzzyCompare(arrow(0).x, name.contentWidth, 0.5)
            // The columns: Name 40 %, Date 34 %, Size between them, of the
            // rows' width, as wide as the list its rows fit.
            const span = rows().rowWidth
            compare(rows().indicatorRoom, 0)
            compare(span, 600)
            fuzzyCompare(left.width, 0.40 * span, 0.01)
            fuzzyCompare(centred.width, 0.34 * span, 0.01)
            compare(left.x, 2)
            compare(centred.x + centred.width, span - 2)
            compare(headerCell(1).x, left.x + left.width + 2)
        }

        function cleanup() {
            holder.width = 600
        }

        // A file name and a date are never broken over two lines nor cut
        // short: their columns take the room of the widest one, selected or
        // not, however narrow the panel; the shares hold where they suffice.
        function test_namesAndDatesStayWhole_data() {
            return [
                { tag: "a narrow panel", width: 540, selected: false },
                { tag: "a narrow panel, selected", width: 540, selected: true },
                { tag: "a wide panel, selected", width: 760, selected: true },
            ]
        }

        function test_namesAndDatesStayWhole(data) {
            files.append({ name: "VR_20261215_0802.vmr", size: "2.37 MB", date: "2026-12-15 08:02" })
            holder.width = data.width
            if (data.selected)
                files.selectedName = "VR_20261215_0802.vmr"
            tryVerify(() => row("VR_20261215_0802.vmr") !== null)
            const line = row("VR_20261215_0802.vmr")
            tryCompare(line, "width", data.width - rows().indicatorRoom)
            for (const shown of ["VR_20261215_0802.vmr", "2.37 MB", "2026-12-15 08:02"]) {
                const text = Tree.text(line, shown)
                tryCompare(text, "lineCount", 1, 5000, shown)
                verify(!text.truncated, shown)
                verify(text.contentWidth <= text.width, shown + " " + text.contentWidth + " in " + text.width)
            }
            for (let c = 0; c < 3; ++c)
                compare(Tree.find(headerCell(c), i => i.visible && i.lineCount !== undefined).lineCount, 1)
            // Where the shares suffice, the columns keep them.
            if (data.width === 760) {
                fuzzyCompare(headerCell(0).width, 0.40 * line.width, 0.01)
                fuzzyCompare(headerCell(2).width, 0.34 * line.width, 0.01)
            }
        }

        // Too narrow for whole dates beside whole names (a phone), a date goes
        // on two lines between its day and its time, and the names stay whole.
        // With more rows than it shows, the list leaves its scroll bar a gutter
        // of its own: no date stands under it. The name and the date keep
        // their shares of the list's whole width, gutter or not.
        function test_namesWholeInANarrowOrLongList_data() {
            return [
                { tag: "narrow", width: 360, rows: 5, dateLines: 2 },
                { tag: "long", width: 600, rows: 40, dateLines: 1, shares: true },
                { tag: "few", width: 600, rows: 3, dateLines: 1, shares: true }
            ]
        }

        function test_namesWholeInANarrowOrLongList(data) {
            files.fill(data.rows)
            holder.width = data.width
            const list = rows()
            files.insert(0, { name: "VR_20261215_0802.vmr", size: "2.37 MB", date: "2026-12-15 08:02" })
            tryVerify(() => row("VR_20261215_0802.vmr") !== null)
            const line = row("VR_20261215_0802.vmr")
            waitForItemPolished(line)
            const shownName = Tree.text(line, "VR_20261215_0802.vmr")
            const shownDate = Tree.text(line, "2026-12-15 08:02")
            tryCompare(shownName, "lineCount", 1)
            verify(!shownName.truncated)
            verify(!shownDate.truncated)
            // A date may go on two lines between its day and its time, never more.
            verify(shownDate.lineCount <= data.dateLines, shownDate.lineCount + " lines")
            const bar = Tree.find(list, i => i.gutter !== undefined && i.orientation === Qt.Vertical)
            compare(bar.contentItem.visible, data.rows > 5)
            // The gutter is kept only while the rows run out of sight.
            verify(bar.gutter > 0)
            tryCompare(list, "indicatorRoom", data.rows > 5 ? bar.gutter : 0)
            const right = shownDate.mapToItem(list, shownDate.width, 0).x
            verify(right <= list.width - list.indicatorRoom, "the date ends at " + right + " in " + list.width)
            if (data.shares) {
                fuzzyCompare(headerCell(0).width, 0.40 * data.width, 0.01)
                fuzzyCompare(headerCell(2).width, 0.34 * data.width, 0.01)
            }
        }

        // A size stands at least a space of its type clear of the name before
        // it and of the date after it, also where the panel is so narrow (a
        // phone's) that each column gets only the least it needs.
        function test_sizesStandASpaceClearOfTheirNeighbours_data() {
            const cases = []
            for (const room of ["least", "least + 10", 540])
                for (const selected of [false, true])
                    cases.push({ tag: room + (selected ? ", selected" : ""), room: room, selected: selected })
            return cases
        }

        function test_sizesStandASpaceClearOfTheirNeighbours(data) {
            files.insert(0, { name: "VR_20261214_2233.vmr", size: "10.33 MB", date: "2026-12-14 22:33" })
            if (data.selected)
                files.selectedName = "VR_20261214_2233.vmr"
            tryVerify(() => row("VR_20261214_2233.vmr") !== null)
            const list = rows()
            // The panel as wide as the table's least width, or wider.
            const least = table().leastWidth
            const room = data.room === "least" ? least : data.room === "least + 10" ? least + 10 : data.room
            holder.width = room
            compare(table().width, room)
            verify(!table().sideways)
            const line = row("VR_20261214_2233.vmr")
            tryCompare(line, "width", list.rowWidth)
            waitForItemPolished(line)
            const name = Tree.text(line, "VR_20261214_2233.vmr")
            const size = Tree.text(line, "10.33 MB")
            const date = Tree.text(line, "2026-12-14 22:33")
            tryCompare(name, "lineCount", 1)
            waitForRendering(line)
            metrics.font = size.font
            const space = metrics.advanceWidth(" ")
            // Each text's drawn extent in the row: a name to the left, a size
            // and a date centred in their columns.
            const nameRight = name.x + name.contentWidth
            const sizeLeft = size.x + (size.width - size.contentWidth) / 2
            const sizeRight = sizeLeft + size.contentWidth
            const dateLeft = date.x + (date.width - date.contentWidth) / 2
            verify(sizeLeft - nameRight >= space, (sizeLeft - nameRight) + " px after the name, a space is " + space)
            verify(dateLeft - sizeRight >= space, (dateLeft - sizeRight) + " px before the date, a space is " + space)
            for (const text of [name, size, date])
                verify(!text.truncated, text.text)
        }

        // A file that comes takes the room its name and date need in the
        // same pass, before the list lays its row out: no frame draws them
        // in columns too narrow for them.
        function test_aNewFileWidensItsColumnsBeforeItsFirstFrame() {
            const before = table().columns.least
            files.append({ name: "VR_20261215_0802.vmr", size: "2.37 MB", date: "2026-12-15 08:02" })
            const atOnce = table().columns.least
            for (const c of [0, 2])
                verify(atOnce[c] > before[c], "column " + c + " widened at once")
            tryVerify(() => row("VR_20261215_0802.vmr") !== null)
            waitForItemPolished(row("VR_20261215_0802.vmr"))
            compare(table().columns.least, atOnce)
        }

        function test_aClickSelectsTheRowThroughTheModel() {
            mouseClick(row("VR_102.vmr"))
            compare(files.selectedName, "VR_102.vmr")
            verify(row("VR_102.vmr").selected)
            verify(!row("VR_101.vmr").selected)
            const text = Tree.text(row("VR_102.vmr"), "VR_102.vmr")
            compare(text.font.bold, true)
            compare(text.color, Qt.color("white"))
            compare(text.font.pointSize, root.standIn.collection.style.size.text.label + 2)
            compare(Tree.text(row("VR_102.vmr"), "3 MB").font.pointSize, text.font.pointSize)
            // The model moves the selection; every row of that name follows.
            files.append({ name: "VR_104.vmr", size: "9 MB", date: "2025-01-30" })
            files.selectedName = "VR_104.vmr"
            tryVerify(() => Tree.all(panel, i => i.name === "VR_104.vmr" && i.selected === true && i.date !== undefined).length === 2)
            verify(!row("VR_102.vmr").selected)
            mouseClick(row("VR_101.vmr"))
            mouseClick(row("VR_101.vmr"))
            compare(files.selectedName, "VR_101.vmr", "no deselection")
        }

        function test_deleteAsksOnlyForAListedSelectedFile_data() {
            return [
                { tag: "an empty list", rows: 0, selected: "" },
                { tag: "nothing selected", rows: 5, selected: "" },
                { tag: "a name no longer listed", rows: 5, selected: "VR_999.vmr" },
            ]
        }

        function test_deleteAsksOnlyForAListedSelectedFile(data) {
            files.fill(data.rows)
            files.selectedName = data.selected
            const button = toolbarButton("delete")
            const dialog = findChild(button, "deleteConfirm")
            mouseClick(button)
            wait(100)
            verify(!dialog.visible)
            compare(device.only("removeFile"), [])
        }

        function test_deleteRemovesTheFileNamedWhenTheQuestionOpened() {
            mouseClick(row("VR_103.vmr"))
            const button = toolbarButton("delete")
            const dialog = findChild(button, "deleteConfirm")
            mouseClick(button)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Delete file")
            compare(dialog.text, "Are you sure to delete VR_103.vmr?")
            // The selection moves while the question stands: the answer is about the file named.
            files.selectedName = "VR_100.vmr"
            compare(dialog.text, "Are you sure to delete VR_103.vmr?")
            yes(dialog)
            tryCompare(dialog, "visible", false)
            compare(device.only("removeFile"), ["removeFile:VR_103.vmr"])
        }

        function test_noDeletesNothing() {
            mouseClick(row("VR_103.vmr"))
            const dialog = findChild(toolbarButton("delete"), "deleteConfirm")
            mouseClick(toolbarButton("delete"))
            tryCompare(dialog, "opened", true)
            no(dialog)
            tryCompare(dialog, "visible", false)
            mouseClick(toolbarButton("delete"))
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(device.only("removeFile"), [])
        }

        function openRemoveAll() {
            const button = toolbarButton("removeAll")
            const confirm = findChild(button, "removeAllConfirm")
            const progress = findChild(button, "removeAllProgress")
            mouseClick(button)
            tryCompare(confirm, "opened", true)
            compare(confirm.title, "Remove All")
            compare(confirm.text, "Are you sure to REMOVE ALL files in the list?")
            return [button, confirm, progress]
        }

        function test_removeAllRemovesTheNamesTakenAtTheClick() {
            const [button, confirm, progress] = openRemoveAll()
            // The list changes before Yes: the removal gets what was listed at the click.
            files.fill(2)
            yes(confirm)
            tryCompare(progress, "opened", true)
            compare(progress.title, "Removing...")
            compare(device.only("removeAll", "error"),
                    ["error:", "removeAll:VR_100.vmr|VR_101.vmr|VR_102.vmr|VR_103.vmr|VR_104.vmr"])
            device.removeAll.count(5)
            device.removeAll.step()
            device.removeAll.step()
            compare([progress.count, progress.current], [5, 2])
            device.removeAll.finished()
            tryCompare(progress, "visible", false)
            compare([progress.count, progress.current], [5, 0], "the maximum stays until the next count")
        }

        function test_cancelWaitsForTheEndOfTheRemoval() {
            const [button, confirm, progress] = openRemoveAll()
            yes(confirm)
            tryCompare(progress, "opened", true)
            device.removeAll.count(5)
            device.removeAll.step()
            device.clear()
            mouseClick(Tree.find(progress.contentItem, i => i.text === "Cancel" && i.clicked !== undefined))
            compare(device.calls, ["removeAll.cancel", "error:Downloading interrupted by user"])
            keyClick(Qt.Key_Escape)
            wait(200)
            verify(progress.opened, "open until the model has stopped")
            device.removeAll.finished()
            tryCompare(progress, "visible", false)
        }

        function test_aStrayFinishAndSignalsWhileClosedDoNoHarm() {
            const button = toolbarButton("removeAll")
            const progress = findChild(button, "removeAllProgress")
            device.removeAll.finished()
            device.removeAll.count(3)
            device.removeAll.step()
            verify(!progress.visible)
            compare([progress.count, progress.current], [3, 1])
            // The next run opens on what the signals left, and its own count replaces it.
            const [b, confirm] = openRemoveAll()
            yes(confirm)
            tryCompare(progress, "opened", true)
            device.removeAll.count(5)
            compare(progress.count, 5)
            device.removeAll.finished()
            tryCompare(progress, "visible", false)
            device.removeAll.finished()
            verify(!progress.visible)
        }

        function test_removeAllOnAnEmptyListAsksNothing() {
            files.fill(0)
            const button = toolbarButton("removeAll")
            mouseClick(button)
            wait(100)
            verify(!findChild(button, "removeAllConfirm").visible)
            compare(device.only("removeAll"), [])
        }

        function test_theNoticeShowsWhenTheReceiverHoldsMoreThanItLists() {
            const list = Tree.find(panel, i => i.widthDate !== undefined && i.currentIndex !== undefined)
            const notice = Tree.find(panel, i => i.text !== undefined && String(i.text).startsWith("The current firmware"))
            const total = Tree.find(panel, i => i.count !== undefined && i.children.length === 2 && i.text === undefined)
            const bottom = () => list.mapToItem(panel, 0, list.height).y
            verify(!notice.visible)
            compare(bottom(), 500 - 10)
            verify(Tree.text(total, "5"))
            verify(Tree.text(total, "Total files: "))
            files.total = 120
            verify(notice.visible)
            compare(notice.color, Qt.color("red"))
            compare(notice.height, cell)
            compare(notice.y + notice.height, 500)
            compare(bottom(), notice.y - 10)
            verify(Tree.text(total, "120"), "the total is what the receiver holds")
        }
    }
}
