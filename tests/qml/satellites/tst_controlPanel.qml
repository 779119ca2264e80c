import QtQuick
import QtQuick.Controls
import QtTest
import "../shared/Tree.js" as Tree

// The strip under the sky plot, as the map sets it up: the systems row and
// its clicks, and the elevation-mask field with its checks and its commit.
Item {
    id: root

    width: 800
    height: 600

    readonly property var standIn: mainModel

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    // The page; hiding it is switching to another page.
    Item {
        id: holder

        width: 474
        height: 360
    }

    TextInput {
        id: elsewhere
        y: 500
        width: 100
        height: 20
    }

    TestCase {
        name: "ControlPanel"
        when: windowShown

        property var map: null
        property var panel: null
        property var field: null

        function makeMap(family) {
            device.family = family
            device.systems.fill(["GPS", "GLONASS", "Galileo"])
            map = createTemporaryObject(device.component("qrc:/main/Qml/Satellites/Map.qml"), holder, {
                model: family === "sino" ? device.sino : device.velmar,
                modelSystems: device.systems
            })
            verify(map)
            panel = Tree.find(map, i => i.checkElMask !== undefined)
            field = Tree.find(panel, i => i.objectName === "editElMask")
            device.clear()
            device.systems.calls = []
        }

        function init() {
            holder.visible = true
            holder.width = 474
            makeMap("velmar")
        }

        function typeText(text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const character of text)
                keyClick(character)
        }

        function errors() {
            return device.calls.filter(c => c.startsWith("error:"))
        }

        function sent() {
            return device.calls.filter(c => c.startsWith("mask:"))
        }

        function systemsRow() {
            return Tree.find(panel, i => i.widthCell !== undefined && i.gap !== undefined)
        }

        // The check boxes once their row has placed them.
        function checkBoxes() {
            const boxes = Tree.all(systemsRow(), i => i.indicator !== undefined && i.checked !== undefined)
            if (boxes.length > 0)
                verify(waitForPolish(boxes[0].parent.parent))
            return boxes
        }

        function test_theStripIsLaidOutAcrossTheMap() {
            compare(panel.height, 60)
            compare(panel.width, 474)
            compare(panel.y, 360 - 60)
            compare(field.width, 30)
            compare(field.x + field.width, 474)
            const label = Tree.byText(panel, "Elevation Mask, \u00B0")
            verify(label)
            compare(label.width, 130)
            compare(label.x + label.width, field.x - 6)
            compare(systemsRow().width, 300)
            compare(field.text, "", "empty until the receiver reports its mask")
        }

        function test_cellsShareTheRowUntilTheyNoLongerFit_data() {
            // A row 300 wide: the cells share it while every name fits its
            // share; past that a cell takes its check box's width and the row
            // scrolls.
            return [
                { tag: "none", count: 0, widthCell: 0, scrolls: false },
                { tag: "two", count: 2, widthCell: 150, scrolls: false },
                { tag: "four", count: 4, widthCell: 75, scrolls: true },
                { tag: "seven", count: 7, widthCell: 42, scrolls: true },
            ]
        }

        function test_cellsShareTheRowUntilTheyNoLongerFit(data) {
            device.systems.fill(["GPS", "GLONASS", "Galileo", "BeiDou", "QZSS", "NavIC", "SBAS"].slice(0, data.count))
            const row = systemsRow()
            compare(row.widthCell, data.widthCell)
            const boxes = checkBoxes()
            compare(boxes.length, data.count)
            let right = 0
            for (const box of boxes) {
                // The name whole, never cut short.
                compare(box.width, box.implicitWidth, box.text)
                verify(!box.contentItem.truncated, box.text)
                verify(box.parent.width >= data.widthCell, box.text)
                verify(box.parent.width >= box.width + row.gap, box.text)
                compare(box.parent.x, right, box.text)
                right += box.parent.width
                fuzzyCompare(box.x + box.width / 2, box.parent.width / 2, 0.5)
            }
            const flickable = Tree.find(row, i => i.contentWidth !== undefined && i.flick !== undefined)
            compare(flickable.contentWidth, right)
            compare(flickable.contentWidth > flickable.width, data.scrolls)
        }

        // Where the cells do not all fit, the row shows whole cells only: as
        // it opens, scrolled to its end, and where a drag leaves it partway
        // into a cell. No name stands cut at the row's edge.
        function test_aScrollingRowShowsWholeCells_data() {
            const cases = []
            for (const width of [474, 331])
                for (const count of [4, 7])
                    cases.push({ tag: count + " in " + (width - 174), width: width, count: count })
            return cases
        }

        function test_aScrollingRowShowsWholeCells(data) {
            holder.width = data.width
            device.systems.fill(["GPS", "GLONASS", "Galileo", "BeiDou", "QZSS", "NavIC", "SBAS"].slice(0, data.count))
            const boxes = checkBoxes()
            const flickable = Tree.find(systemsRow(), i => i.contentWidth !== undefined && i.flick !== undefined)
            verify(flickable.contentWidth > flickable.width, "the row scrolls")
            const wholeOrHidden = where => {
                for (const box of boxes) {
                    const left = box.parent.x - flickable.contentX
                    const right = left + box.parent.width
                    const hidden = right <= 0.5 || left >= flickable.width - 0.5
                    const whole = left >= -0.5 && right <= flickable.width + 0.5
                    verify(hidden || whole, box.text + " stands " + left + ".." + right + " in a row "
                           + flickable.width + " wide " + where)
                    verify(!box.contentItem.truncated, box.text)
                }
            }
            wholeOrHidden("as it opens")
            flickable.contentX = flickable.contentWidth - flickable.width
            wholeOrHidden("at its end")
            flickable.contentX = 0
            mouseDrag(flickable, flickable.width - 5, flickable.height / 2, -flickable.width * 0.4, 0)
            tryVerify(() => !flickable.moving, 3000)
            const starts = systemsRow().pages.starts
            tryVerify(() => starts.some(x => Math.abs(flickable.contentX - x) < 0.5), 3000,
                      "at rest at a page's start, not at " + flickable.contentX)
            wholeOrHidden("after a drag")
            // A page holds every cell that fits it, so two short names share one.
            verify(boxes.filter(b => b.parent.x - flickable.contentX >= -0.5
                                && b.parent.x + b.parent.width - flickable.contentX <= flickable.width + 0.5).length >= 1)
        }

        function test_leftShowsOrHidesRightShowsAlone() {
            const boxes = checkBoxes()
            compare(boxes.map(b => b.text), ["GPS", "GLONASS", "Galileo"])
            mouseClick(boxes[1], boxes[1].width / 2, boxes[1].height / 2, Qt.LeftButton)
            mouseClick(boxes[2], 5, boxes[2].height / 2, Qt.RightButton)
            mouseClick(boxes[0], boxes[0].width - 2, boxes[0].height / 2, Qt.MiddleButton)
            compare(device.systems.calls, ["setVisible:1", "setOneVisible:2"])
            verify(boxes[1].checked, "the mark follows the model, not the click")
            device.systems.setProperty(1, "visibleSystem", false)
            verify(!boxes[1].checked)
        }

        function test_systemNamesAreShownAsText() {
            device.systems.fill(["<i>X</i>"])
            const box = checkBoxes()[0]
            compare(box.contentItem.text, "<i>X</i>")
            compare(box.contentItem.textFormat, Text.PlainText)
        }

        function test_typingChecksTheRange_data() {
            const message = "Elevation Mask must be in the range -1\u00B0..90\u00B0"
            return [
                { tag: "95 passes the validator, not the range", family: "velmar", typed: "95", error: message },
                { tag: "a lone minus counts as 0", family: "velmar", typed: "-", error: null },
                { tag: "an empty field", family: "velmar", typed: "", error: null },
                { tag: "below -1 cannot be typed", family: "velmar", typed: "-2", shown: "-", error: null },
                { tag: "Sino, below -90 cannot be typed", family: "sino", typed: "-91", shown: "-9", error: null, sent: "mask:-9" },
                { tag: "Sino, 90.5 stops at 90.", family: "sino", typed: "90.5", shown: "90.", error: null, sent: "mask:90" },
                { tag: "Sino, no exponent", family: "sino", typed: "9e1", shown: "9", error: null, sent: "mask:9" },
                { tag: "Sino, decimals", family: "sino", typed: "-12.25", error: null, sent: "mask:-12" },
            ]
        }

        function test_typingChecksTheRange(data) {
            makeMap(data.family)
            typeText(data.typed)
            compare(field.text, data.shown ?? data.typed)
            const all = errors()
            if (data.error === null) {
                compare(all, [])
            } else {
                verify(all.length >= 1)
                compare(all[all.length - 1], "error:" + data.error)
            }
            // Only what the validator accepts goes to the receiver: never an
            // out-of-range or unfinished entry, by Return, leaving the field or
            // switching the page away.
            keyClick(Qt.Key_Return)
            compare(sent(), data.sent ? [data.sent] : [])
            if (data.sent)
                return
            elsewhere.forceActiveFocus()
            holder.visible = false
            compare(sent(), [])
        }

        function test_aCommitClearsTheStatusLineThenSends_data() {
            return [
                { tag: "Return", family: "velmar", typed: "30", finish: "return", sent: "mask:30" },
                { tag: "leaving the field", family: "velmar", typed: "-1", finish: "leave", sent: "mask:-1" },
                { tag: "page switched away", family: "velmar", typed: "45", finish: "hide", sent: "mask:45" },
                { tag: "Sino, decimals are cut", family: "sino", typed: "12.7", finish: "return", sent: "mask:12" },
                { tag: "Sino, below zero", family: "sino", typed: "-45.9", finish: "return", sent: "mask:-45" },
            ]
        }

        function test_aCommitClearsTheStatusLineThenSends(data) {
            makeMap(data.family)
            typeText(data.typed)
            device.clear()
            if (data.finish === "return")
                keyClick(Qt.Key_Return)
            else if (data.finish === "leave")
                elsewhere.forceActiveFocus()
            else
                holder.visible = false
            compare(device.calls, ["error:", data.sent])
            // The field shows the typed text until the receiver reports.
            compare(field.text, data.typed)
        }

        function test_theFieldShowsWhatTheReceiverReports() {
            const model = device.velmar
            model.elevationMaskUpdated(15)
            compare(field.text, "15")
            // Committing what the receiver has sends nothing.
            typeText("15")
            keyClick(Qt.Key_Return)
            compare(sent(), [])
            // A report while the operator types replaces the typed text.
            typeText("4")
            model.elevationMaskUpdated(10)
            compare(field.text, "10")
            // A report of the same value leaves a typed text alone.
            typeText("7")
            model.elevationMaskUpdated(10)
            compare(field.text, "7")
            // The sky plot's mask ring follows the same reports.
            const mask = Tree.find(map, i => i.objectName === "elMask")
            compare(mask.degrees, 10)
        }
    }
}
