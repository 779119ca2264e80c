import QtQuick
import QtQuick.Controls.Material
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The NTRIP source-table page: waiting, the caster's errors or its mount
// points, whichever the model holds; a picked mount point goes into the NTRIP
// client's form through the model's checks. Also opened as the operator does,
// from the client section, over the simulated receiver and its caster.
Item {
    id: root

    width: 480
    height: 900

    Harness {
        id: h
    }

    // A source table as a model may hold it.
    ListModel {
        id: table

        property ListModel error: ListModel {}
    }

    QtObject {
        id: mountPoint

        property string name: "Mount Point"
        property string value: "OLD"
    }

    // As wide as the page, or as a test makes it.
    StackView {
        id: stack

        width: root.width
        height: root.height
        initialItem: Item {}
    }

    TestCase {
        name: "SourceTablePage"
        when: windowShown

        readonly property var general: h.style.color.general

        function init() {
            table.clear()
            table.error.clear()
            mountPoint.value = "OLD"
            tryCompare(stack, "busy", false)
            stack.pop(null, StackView.Immediate)
            stack.width = Qt.binding(() => root.width)
            stack.height = Qt.binding(() => root.height)
            h.errors = []
        }

        function cleanup() {
            mainModel.collection.language.selectLanguage(0)
        }

        function open(modelMountPoint) {
            stack.push("qrc:/main/Qml/Components/Group/Page.qml", {
                name: "Source Table", stack: stack,
                source: "qrc:/main/Qml/Javad/ReceiverParams/Communication/Client/Ntrip/SourceTable/Block.qml",
                props: { stack: stack, model: table, modelMountPoint: modelMountPoint }
            }, StackView.Immediate)
            const body = Tree.find(stack.currentItem, i => i.showTable !== undefined)
            verify(body)
            return body
        }

        // The table of the page, the list of its rows, and the list's row
        // `index` once the list has laid it out.
        function tableOf(body) {
            return Tree.find(body, i => i.columns !== undefined && i.model === table)
        }

        function listOf(body) {
            return Tree.find(body, i => i.showSelection !== undefined)
        }

        function rowAt(list, index) {
            tryVerify(() => list.itemAtIndex(index) !== null, 5000, "row " + index)
            return list.itemAtIndex(index)
        }

        function views(body) {
            return {
                waiting: Tree.find(body, i => i.text === "Waiting ...").visible,
                table: Tree.find(body, i => i.showSelection !== undefined).visible,
                errors: Tree.find(body, i => i.model === table.error).visible,
            }
        }

        function test_exactlyOneViewFollowsTheCounts() {
            const body = open(mountPoint)
            compare(views(body), { waiting: true, table: false, errors: false })
            const waiting = Tree.find(body, i => i.text === "Waiting ...")
            compare(waiting.font.pointSize, h.style.size.text.label + 10)
            verify(waiting.font.bold)
            verify(Qt.colorEqual(waiting.color, general.tertiary))
            compare(waiting.width, body.width)
            compare(waiting.height, body.height)

            table.error.append({ name: "The caster 127.0.0.1:2101 refused the connection" })
            compare(views(body), { waiting: false, table: false, errors: true })
            tryVerify(() => Tree.text(body, "The caster 127.0.0.1:2101 refused the connection") !== null)
            const errorRow = Tree.text(body, "The caster 127.0.0.1:2101 refused the connection")
            compare(errorRow.height, 30)
            compare(errorRow.horizontalAlignment, Text.AlignLeft)

            table.append({ mountPoint: "ALPHA", dataFormat: "RTCM 3.2" })
            compare(views(body), { waiting: false, table: true, errors: false })
            table.clear()
            compare(views(body), { waiting: false, table: false, errors: true })
            table.error.clear()
            compare(views(body), { waiting: true, table: false, errors: false })
        }

        function test_tableLayout() {
            table.append({ mountPoint: "ALPHA", dataFormat: "RTCM 3.2" })
            table.append({ mountPoint: "BRAVO", dataFormat: "CMR+" })
            const body = open(mountPoint)
            const list = listOf(body)
            compare(list.heightCell, h.cell)
            const first = rowAt(list, 0)
            compare(first.height, h.cell)
            // Room for both columns: each takes half the row, beside the
            // scroll indicator's gutter.
            verify(!tableOf(body).sideways)
            fuzzyCompare(list.widths[0], list.rowWidth / 2, 0.01)
            fuzzyCompare(list.widths[1], list.rowWidth / 2, 0.01)
            compare(first.width, list.rowWidth)
            const header = list.headerItem
            compare(header.height, h.cell)
            compare(header.width, list.rowWidth)
            verify(Qt.colorEqual(header.color, general.tertiary))
            const left = Tree.text(header, "Mount Point"), right = Tree.text(header, "Data Format")
            compare(left.x, 0)
            compare(left.width, list.widths[0])
            compare(right.x, list.widths[0])
            compare(right.width, list.widths[1])
            for (const title of [left, right]) {
                verify(title.font.bold)
                compare(title.font.pointSize, h.style.size.text.label + 1)
                verify(Qt.colorEqual(title.color, "white"))
            }
            const format = Tree.text(first, "RTCM 3.2")
            compare(format.x, list.widths[0])
            compare(format.width, list.widths[1])
            // No row is marked when the page opens.
            compare(list.currentIndex, 0)
            verify(Qt.colorEqual(first.color, "transparent"))
        }

        // A mount point is never broken nor cut short, even one too long for
        // the page: the columns keep it whole and the table scrolls sideways.
        // The caster's text shows as it is, markup and all.
        function test_aLongMountPointStaysWholeAndTheTableScrollsSideways() {
            const name = "<b>BRAVO</b> &amp; a mount point name long enough to need a second line and then some more"
            table.append({ mountPoint: "ALPHA", dataFormat: "RTCM 3.2" })
            table.append({ mountPoint: name, dataFormat: "CMR+" })
            const body = open(mountPoint)
            const list = listOf(body)
            const cell = Tree.text(rowAt(list, 1), name)
            compare(cell.textFormat, Text.PlainText)
            verify(!cell.truncated)
            compare(cell.lineCount, 1)
            verify(cell.contentWidth <= cell.width)
            const sheet = tableOf(body)
            verify(sheet.sideways)
            verify(sheet.interactive)
            verify(list.width < sheet.leastWidth, "narrower than its columns")
            // The rows reach their least width, and the indicator's gutter
            // beside them where they run out of sight down the list too.
            compare(list.contentWidth, sheet.leastRowWidth + sheet.indicatorRoom, "the rows reach the least width")
            fuzzyCompare(list.widths[0] + list.widths[1], list.rowWidth, 0.01)
        }

        // At the page's least width every text of the view shown is whole:
        // a column title on its two lines at most at its own size, a mount
        // point, a format or a reason on its one line, the waiting notice
        // on its two lines; the scroll indicator stands beside them, and the
        // page measures every text it shows.
        function test_theLeastWidthShowsEveryTextWhole_data() {
            const cases = []
            for (const language of [0, 1])
                for (const view of ["table", "wide table", "errors", "waiting"])
                    cases.push({ tag: view + ", language " + language, view: view, language: language })
            return cases
        }

        function test_theLeastWidthShowsEveryTextWhole(data) {
            mainModel.collection.language.selectLanguage(data.language)
            // The simulated caster's table, where the titles are the widest
            // texts; then one with a mount point and a format wider than them.
            const tables = data.view.endsWith("table")
            if (tables) {
                for (const [point, format] of [["SIM_RTCM3", "RTCM 3.2"], ["SIM_MSM4", "RTCM 3.2"],
                                               ["SIM_MSM7", "RTCM 3.3"], ["SIM_CMR", "CMR"],
                                               ["SIM_CMRPLUS", "CMR+"], ["SIM_RTCM23", "RTCM 2.3"],
                                               ["SIM_DGPS", "RTCM 2.1"], ["SIM_JPS", "JPS"], ["SIM_VRS", "RTCM 3.2"]])
                    table.append({ mountPoint: point, dataFormat: format })
                if (data.view === "wide table")
                    table.append({ mountPoint: "SIM_VRS_NEAREST_FROM_HERE", dataFormat: "RTCM 3.2 MSM" })
            } else if (data.view === "errors") {
                table.error.append({ name: "The caster 127.0.0.1:2101 refused the connection" })
                table.error.append({ name: "Кастер ответил «503 Service Temporarily Unavailable»" })
            }
            // Shorter than the table's rows: its list scrolls, its indicator shows.
            stack.height = 320
            const body = open(mountPoint)
            const page = stack.currentItem
            const bar = Tree.find(page, i => i.isTop !== undefined)
            // A table or a reason needs more than the title bar: what the
            // page shows is measured.
            if (data.view !== "waiting")
                tryVerify(() => page.leastWidth > bar.leastWidth + page.leftPadding + page.rightPadding)
            compare(page.unmeasured, [])
            stack.width = page.leastWidth
            tryCompare(page, "width", stack.width)
            waitForRendering(page)
            let list = null
            const whole = text => {
                verify(!text.truncated, text.text + " is cut short in " + text.width + " px")
                verify(text.lineCount === 1 || !list && text.lineCount === 2, text.text + ": " + text.lineCount + " lines")
                // Not set smaller to fit: its words fit at its own size (the
                // size drawn is the nearest whole pixel to it, a fitted one a
                // pixel or more below).
                verify(text.fontInfo.pointSize > text.font.pointSize - 0.4,
                       text.text + " is set in " + text.fontInfo.pointSize + " pt, not " + text.font.pointSize)
                verify(text.contentWidth <= text.width - text.leftPadding - text.rightPadding + 0.5,
                       text.text + " is " + text.contentWidth + " px in " + text.width)
                const right = text.mapToItem(page, text.width, 0).x
                verify(right <= page.width - page.rightPadding + 0.5, text.text + " runs out of the page")
                if (list && list.ScrollIndicator.vertical.contentItem.visible)
                    verify(right <= list.ScrollIndicator.vertical.mapToItem(page, 0, 0).x + 0.5,
                           text.text + " runs under the scroll indicator")
            }
            if (data.view === "waiting") {
                const waiting = Tree.find(body, i => i.fontShift === 10)
                verify(waiting.visible)
                whole(waiting)
                return
            }
            list = tables ? listOf(body) : Tree.find(body, i => i.model === table.error && i.positionViewAtIndex !== undefined)
            rowAt(list, 0)
            // The page holds the table whole: it does not scroll sideways.
            verify(!Tree.find(body, i => i.columns !== undefined && i.visible).sideways)
            if (tables) {
                verify(list.ScrollIndicator.vertical.contentItem.visible)
                const titles = Tree.all(list.headerItem, i => i.truncated !== undefined)
                compare(titles.map(t => t.text), data.language === 1 ? ["Точка монтирования", "Формат данных"]
                                                                     : ["Mount Point", "Data Format"])
                // A title may take its two lines, as the longer Russian one
                // does beside the simulated caster's mount points.
                for (const title of titles) {
                    verify(!title.truncated, title.text)
                    verify(title.lineCount <= 2, title.text)
                    verify(title.fontInfo.pointSize > title.font.pointSize - 0.4, title.text)
                    verify(title.mapToItem(page, title.width, 0).x
                           <= list.ScrollIndicator.vertical.mapToItem(page, 0, 0).x + 0.5, title.text)
                }
                if (data.language === 1 && data.view === "table")
                    compare(titles[0].lineCount, 2)
            }
            // Every row, each scrolled into sight in turn: both cells, or its
            // one reason.
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                const cells = Tree.all(rowAt(list, i), i => i.truncated !== undefined && i.text !== "")
                compare(cells.length, tables ? 2 : 1)
                cells.forEach(whole)
            }
        }

        function test_pickWritesTheMountPointAndCloses_data() {
            return [
                { tag: "into the form", withMountPoint: true, row: 1, written: "BRAVO" },
                { tag: "the one already set, again", withMountPoint: true, row: 0, written: "OLD" },
                { tag: "without a mount point to write", withMountPoint: false, row: 1, written: "OLD" },
            ]
        }

        function test_pickWritesTheMountPointAndCloses(data) {
            table.append({ mountPoint: "OLD", dataFormat: "RTCM 3.2" })
            table.append({ mountPoint: "BRAVO", dataFormat: "CMR+" })
            table.error.append({ name: "hidden while there are rows" })
            let writes = 0
            const counter = () => ++writes
            mountPoint.valueChanged.connect(counter)
            const body = open(data.withMountPoint ? mountPoint : null)
            const list = listOf(body)
            const row = rowAt(list, data.row)
            mouseClick(row)
            verify(Qt.colorEqual(row.color, general.secondary), "the picked row is marked")
            compare(mountPoint.value, data.written)
            tryCompare(stack, "depth", 1)
            mountPoint.valueChanged.disconnect(counter)
            compare(writes, data.withMountPoint && data.written !== "OLD" ? 1 : 0)
        }

        // As the operator does it: a mount point being typed is written, the
        // caster is asked, its table opens over the sections, and the pick goes
        // through the model to the receiver.
        function test_sourceTableFromTheClientSection() {
            h.connectReceiver(this)
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const block = h.panel(this, ["client"])
            const client = h.section(block, 7)
            const ntrip = h.connectivity.client.ntrip.client
            tryCompare(ntrip.ipAddress, "value", "127.0.0.1") // the simulated caster
            h.type(this, h.field(client, ntrip.mountPoint), "TYPED")
            const row = Tree.find(client, i => i.modelMountPoint !== undefined && i.modelSize !== undefined && i.visible)
            compare(row.height, h.cell)
            const label = Tree.text(row, "Source Table")
            compare(label.x, 2)
            compare(label.width, row.width - Tree.image(row, "right.svg").width)
            mouseClick(row)
            compare(ntrip.mountPoint.value, "TYPED") // before the table was asked
            compare(block.depth, 2)
            const page = block.currentItem
            verify(Tree.text(page, "Source Table"))
            tryVerify(() => ntrip.sourceTable.count > 5)
            tryCompare(block, "busy", false)
            const body = Tree.find(page, i => i.showTable !== undefined)
            tryVerify(() => body.showTable)
            const pick = Tree.text(body, "SIM_MSM4")
            mouseClick(pick)
            tryCompare(block, "depth", 1)
            compare(ntrip.mountPoint.value, "SIM_MSM4")
            compare(h.field(client, ntrip.mountPoint).text, "SIM_MSM4")
            tryVerify(() => h.answers("cl.ntc.mount").slice(-1)[0] === "SIM_MSM4", 20000)
            verify(h.answers("cl.ntc.mount").indexOf("TYPED") >= 0)

            // Opened again: asked anew, nothing marked.
            tryCompare(block, "busy", false)
            mouseClick(row)
            tryCompare(block, "busy", false)
            const again = Tree.find(block.currentItem, i => i.showSelection !== undefined)
            tryVerify(() => again.count > 5)
            verify(!again.showSelection)
            keyClick(Qt.Key_Escape)
            tryCompare(block, "depth", 1)
        }

        // A mount point the model cannot send stays out of the form.
        function test_uncheckedMountPointIsNotWritten() {
            h.connectReceiver(this)
            const ntrip = h.connectivity.client.ntrip.client
            table.append({ mountPoint: "A,B", dataFormat: "RTCM 3.2" })
            const before = ntrip.mountPoint.value
            const body = open(ntrip.mountPoint)
            mouseClick(rowAt(listOf(body), 0))
            compare(ntrip.mountPoint.value, before)
            compare(h.errors.length, 1)
            verify(h.errors[0].indexOf("Mount Point") >= 0, h.errors[0])
        }
    }
}
