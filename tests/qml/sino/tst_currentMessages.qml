import QtQuick
import QtQuick.Controls as Controls
import QtTest
import "../shared/Tree.js" as Tree

// The current-messages list: one header per run of a port, five columns that
// line up with the header's titles, a switch per message and one for all.
Item {
    id: root

    width: 600
    height: 700

    readonly property var programModel: mainModel

    FakeSino {
        id: device

        realModel: root.programModel
    }

    ListModel {
        id: messages

        function turnOffMessage(row) { device.log("turnOffMessage:" + row) }
        function turnOffAll() { device.log("turnOffAll") }
    }

    TestCase {
        name: "SinoCurrentMessages"
        when: windowShown

        function init() {
            messages.clear()
            device.clear()
        }

        function cleanup() {
            programModel.collection.language.selectLanguage(0)
        }

        function fill(rows) {
            for (const [port, name] of rows)
                messages.append({ port: port, name: name, type: "NMEA", trigger: "ONTIME", period: "1", offset: "0" })
        }

        function make(width) {
            const component = device.component("qrc:/main/Qml/Sino/Messages/Logging.qml")
            compare(component.status, Component.Ready, component.errorString())
            const list = createTemporaryObject(component, root, { model: messages, width: width || 480, height: 600 })
            verify(list)
            waitForRendering(list)
            return list
        }

        // The titles' row, inside the list's header.
        function header(list) {
            return Tree.find(list.headerItem, i => i.widthTriger !== undefined)
        }

        function headerSwitch(list) {
            return Tree.find(header(list), i => i.objectName === "turnOffAll")
        }

        function sections(list) {
            return Tree.all(Tree.listView(list).contentItem, i => i.section !== undefined && i.visible)
                       .map(i => String(i.section))
        }

        function rowSwitch(list, row) {
            const item = list.itemAtIndex(row)
            return Tree.find(item, i => i.checked !== undefined && i.toggle !== undefined)
        }

        function test_emptyListShowsTheTitlesOnly() {
            const list = make()
            compare(Tree.texts(header(list)), ["Name", "Type", "Trigger", "Period, s", "Offset, s"])
            compare(sections(list), [])
            verify(!headerSwitch(list).visible)
        }

        function test_aHeaderPerRunOfAPort_data() {
            return [
                { tag: "one port", rows: [["COM1", "GPGGA"], ["COM1", "GPRMC"]], sections: ["COM1"] },
                { tag: "two ports", rows: [["COM1", "GPGGA"], ["COM2", "RTCM1005"]], sections: ["COM1", "COM2"] },
                { tag: "a port in two runs", rows: [["COM1", "GPGGA"], ["COM2", "RTCM1005"], ["COM1", "GPGSV"]],
                  sections: ["COM1", "COM2", "COM1"] },
            ]
        }

        function test_aHeaderPerRunOfAPort(data) {
            fill(data.rows)
            const list = make()
            tryCompare(list, "count", data.rows.length)
            waitForRendering(list)
            compare(sections(list), data.sections)
            verify(headerSwitch(list).visible)
            verify(headerSwitch(list).checked)
        }

        function test_aRowsSwitchTurnsItsMessageOffOnce() {
            fill([["COM1", "GPGGA"], ["COM1", "GPRMC"], ["COM2", "RTCM1005"]])
            const list = make()
            const sw = rowSwitch(list, 1)
            verify(sw.checked)
            mouseClick(sw)
            verify(!sw.checked)
            compare(device.calls, ["turnOffMessage:1"])
            mouseClick(sw)
            verify(!sw.checked, "there is no turning it on again from the list")
            compare(device.calls, ["turnOffMessage:1"])
            compare(list.count, 3, "the row stays until the model drops it")
            messages.remove(1)
            tryCompare(list, "count", 2)
            tryVerify(() => list.itemAtIndex(1).name === "RTCM1005")
            verify(rowSwitch(list, 0).checked && rowSwitch(list, 1).checked)
        }

        function test_theHeadersSwitchTurnsAllOff() {
            fill([["COM1", "GPGGA"], ["COM2", "RTCM1005"]])
            const list = make()
            const sw = headerSwitch(list)
            const titles = header(list).children.filter(i => i.elide !== undefined).map(t => t.x)
            mouseClick(sw)
            compare(device.calls, ["turnOffAll"])
            verify(!sw.visible)
            compare(header(list).children.filter(i => i.elide !== undefined).map(t => t.x), titles,
                    "the titles keep their places")
            // The model's rows change, the count does not: the switch stays hidden.
            messages.setProperty(0, "name", "GPGSA")
            verify(!sw.visible)
            messages.remove(0)
            verify(sw.visible, "a new count above 0 shows it again")
            messages.clear()
            verify(!sw.visible)
        }

        // The columns keep their shares of the width where the widest texts
        // fit them; a narrower list (a phone) keeps them whole and its rows
        // scroll sideways.
        function test_columnsLineUpWithTheirTitles_data() {
            return [{ tag: "480", width: 480, sideways: false }, { tag: "320", width: 320, sideways: true },
                    { tag: "900", width: 900, sideways: false }]
        }

        function test_columnsLineUpWithTheirTitles(data) {
            fill([["COM1", "GPGGA"]])
            const list = make(data.width)
            // A row the list fits keeps no room for its scroll indicator.
            const room = list.indicatorRoom
            compare(room, 0)
            const u = (data.width - room) / 6
            // Where the rows are wider than the list, so is their unit.
            if (!data.sideways)
                compare(list.widthCell, u)
            compare(list.sideways, data.sideways)
            const titles = header(list).children.filter(i => i.elide !== undefined)
            const cells = list.itemAtIndex(0).children.filter(i => i.elide !== undefined)
            compare(titles.length, 5)
            compare(cells.length, 5)
            const widths = [undefined, u * 0.9, u * 1.3, u * 0.8, u * 0.7]
            for (let c = 0; c < 5; ++c) {
                const title = titles[c].mapToItem(list.contentItem, 0, 0)
                const cell = cells[c].mapToItem(list.contentItem, 0, 0)
                fuzzyCompare(cell.x, title.x, 0.01, "column " + c)
                fuzzyCompare(cells[c].width, titles[c].width, 0.01)
                if (widths[c] !== undefined && !data.sideways)
                    fuzzyCompare(cells[c].width, widths[c], 0.01)
            }
            compare(cells[0].x, 4)
            // Where a title fits its column, it keeps its own size: it keeps
            // the column's padding on either side, no more.
            if (data.width >= 900) {
                for (const title of titles) {
                    verify(!title.truncated)
                    compare(title.lineCount, 1)
                    verify(title.fontInfo.pointSize > title.font.pointSize - 0.3,
                           title.text + " at " + title.fontInfo.pointSize + " of " + title.font.pointSize)
                }
                for (const title of titles.slice(1))
                    fuzzyCompare(title.leftPadding, title.rightPadding, 0.01, title.text)
            }
            const sw = rowSwitch(list, 0)
            const table = (data.sideways ? list.contentWidth : data.width) - room
            verify(!data.sideways || table > data.width, "the rows are wider than the list")
            compare(list.rowWidth, table)
            compare(list.itemAtIndex(0).width, table)
            compare(header(list).width, table)
            compare(sw.x + sw.width, table)
            fuzzyCompare(cells[4].x + cells[4].width + 2, sw.x, 0.01)
            compare(header(list).height, programModel.collection.style.size.height.cell + 8)
        }

        // Every title and cell shows whole, a word never broken, and two of
        // them on a line keep at least a space apart, in either language and
        // however narrow the list, a long name in it or not.
        function test_textsStayWholeAndApart_data() {
            const rows = []
            for (const width of [320, 360, 480, 620])
                for (const language of [0, 1])
                    rows.push({ tag: width + (language ? " ru" : " en"), width: width, language: language })
            return rows
        }

        function test_textsStayWholeAndApart(data) {
            programModel.collection.language.selectLanguage(data.language)
            fill([["COM1", "GPGGA"], ["COM2", "RTCM1074"]])
            messages.setProperty(1, "type", "RTCM3")
            messages.setProperty(1, "trigger", "ONCHANGED")
            messages.setProperty(1, "period", "0.05")
            const list = make(data.width)
            const style = programModel.collection.style.size.text
            const lines = [header(list).children.filter(i => i.elide !== undefined),
                           list.itemAtIndex(0).children.filter(i => i.elide !== undefined),
                           list.itemAtIndex(1).children.filter(i => i.elide !== undefined)]
            for (const [l, texts] of lines.entries()) {
                compare(texts.length, 5)
                for (const text of texts) {
                    verify(!text.truncated, text.text + " in " + text.width)
                    verify(text.lineCount <= text.text.split(/\s+/).length, text.text + " in " + text.width)
                }
                space.font.bold = l === 0
                space.font.pointSize = l === 0 ? style.label - 2 : style.label
                for (let c = 1; c < 5; ++c) {
                    const left = texts[c - 1], right = texts[c]
                    const room = t => t.width - t.leftPadding - t.rightPadding
                    const end = left.mapToItem(list.contentItem, left.width - left.rightPadding, 0).x
                          - (left.horizontalAlignment === Text.AlignLeft ? room(left) - left.contentWidth
                                                                         : (room(left) - left.contentWidth) / 2)
                    const start = right.mapToItem(list.contentItem, right.leftPadding, 0).x
                          + (room(right) - right.contentWidth) / 2
                    verify(start - end >= space.advanceWidth(" ") - 0.5,
                           left.text + " | " + right.text + ": " + (start - end).toFixed(1) + " px apart")
                }
            }
        }

        FontMetrics {
            id: space
        }

        FontMetrics {
            id: title

            font.bold: true
            font.pointSize: programModel.collection.style.size.text.label
        }

        // Two titles keep a space apart, the 2 px between their columns part
        // of it, and no more: a title whose column has just that room beside
        // it keeps its size.
        function test_aTitleThatFitsWithASpaceKeepsItsSize() {
            fill([["COM1", "GPGGA"]])
            const room = Math.ceil(title.advanceWidth("Offset, s") + title.advanceWidth(" ") - 2) + 1
            const list = make()
            // Six units of the row beside the scroll indicator's room.
            list.width = room / 0.7 * 6 + list.indicatorRoom
            const titles = header(list).children.filter(i => i.elide !== undefined)
            const offset = titles[4]
            compare(offset.text, "Offset, s")
            fuzzyCompare(offset.width, room, 0.5)
            compare(offset.lineCount, 1)
            verify(!offset.truncated)
            compare(offset.fontInfo.pointSize, titles[1].fontInfo.pointSize, "set as large as the Type title")
        }

        // A page gives the list the least width its texts need, which grows
        // as rows with wider texts come; rows that come past the list's
        // height bring the scroll indicator, which narrows the rows. Neither
        // width waits on the other, in either language.
        function test_rowsThatWidenAndOverfillTheListLeaveNoLoop_data() {
            return [{ tag: "en", language: 0 }, { tag: "ru", language: 1 }]
        }

        function test_rowsThatWidenAndOverfillTheListLeaveNoLoop(data) {
            failOnWarning(/Binding loop/)
            programModel.collection.language.selectLanguage(data.language)
            const list = make()
            list.height = 200
            list.width = Qt.binding(() => list.leastWidth)
            for (let i = 0; i < 12; ++i) {
                fill([["COM" + (1 + i % 2), "GP" + "G".repeat(i) + "A"]])
                messages.setProperty(i, "trigger", "ON" + "T".repeat(i))
            }
            waitForRendering(list)
            verify(list.Controls.ScrollIndicator.vertical.contentItem.visible, "the rows overfill the list")
            compare(list.itemAtIndex(0).width, list.rowWidth)
            compare(header(list).width, list.rowWidth, "the titles are as wide as the rows")
            fuzzyCompare(list.width, list.leastWidth, 0.01)
        }

        function test_theHeaderScrollsAwayWithTheRows() {
            for (let i = 0; i < 40; ++i)
                fill([["COM1", "MSG" + i]])
            const list = make()
            list.positionViewAtEnd()
            waitForRendering(list)
            const top = header(list).mapToItem(list, 0, 0).y
            verify(top + header(list).height <= 0, "the header is out of view")
        }
    }
}
