import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "qrc:/main/Qml/Components/Least.js" as Least

// The Javad menu: the option table beside the language and about groups, the
// table sortable by its heads and marking a row on a click.
Item {
    id: root

    readonly property var standIn: mainModel

    width: 1300
    height: 700

    FakeJavad {
        id: device

        realModel: root.standIn
    }

    Component {
        id: holderComponent

        Item {}
    }

    TestCase {
        name: "JavadMenu"
        when: windowShown

        function init() {
            wait(1)
            device.connected = true
            device.oaf.sortedColumn = -1
            device.oaf.up = true
            device.oaf.columns = 5
            device.oaf.selectedName = ""
            device.toolbar.lastActivePage = Enums.LastActivePage.Menu
            device.toolbar.previousPage = -1
            device.fill(device.oaf, [
                { name: "GPS L1/L2/L5", current: "1", purchased: "1", leased: "0", date: "" },
                { name: "Galileo E1/E5", current: "1", purchased: "0", leased: "1", date: "2027-06-30" },
                { name: "RTK Rover", current: "1", purchased: "1", leased: "0", date: "" },
            ])
            device.clear()
        }

        function makeTable(width) {
            const component = device.component("qrc:/main/Qml/Javad/Menu/Oaf.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, root, { width: width || 600, height: 400 })
            const table = component.createObject(holder, { page: Enums.LastActivePage.Menu, model: device.oaf,
                                                           width: width || 600, height: 400 })
            verify(table)
            const list = Tree.listView(table)
            tryVerify(() => list.count === 0 || list.itemAtIndex(list.count - 1) !== null)
            device.clear()
            return table
        }

        function heads(table) {
            return Tree.all(table, i => i.index !== undefined && i.text !== undefined && i.android !== undefined)
        }

        function arrow(cell) {
            return Tree.find(cell, i => i instanceof Image)
        }

        function rowTexts(table, row) {
            return Tree.all(Tree.listView(table).itemAtIndex(row), i => i.selected !== undefined && i.text !== undefined)
        }

        // The three groups share the width equally while the option table
        // fits its share; narrower, the table's group takes the table's least
        // width and the other two share the rest equally.
        function test_theVariantPlacesThreePanels_data() {
            return [ { tag: "1600 wide", width: 1600, equal: true }, { tag: "900 wide", width: 900, equal: false } ]
        }

        function test_theVariantPlacesThreePanels(data) {
            device.oaf.append({ name: "GLONASS L1/L2/L3", current: "2048", purchased: "2048", leased: "0", date: "2026-12-31" })
            const component = device.component("qrc:/main/Qml/Javad/Menu.qml")
            compare(component.status, Component.Ready, component.errorString())
            const menu = createTemporaryObject(component, root, { page: Enums.LastActivePage.Menu, width: data.width, height: 600 })
            const margin = mainModel.collection.style.size.margin
            const room = data.width - 2 * margin.betweenGroups
            const [oaf, language, about] = menu.children
            compare(oaf.name, "Option Authorization File")
            compare(language.name, "Language")
            compare(about.name, "About Program")
            const table = Tree.find(oaf, i => i.widthCell !== undefined && i.marginHor !== undefined && i.page !== undefined)
            verify(table)
            const least = Least.of(table) + oaf.leftPadding + oaf.rightPadding
            const first = data.equal ? room / 3 : least
            if (data.equal)
                verify(least < room / 3, least + " fits " + room / 3)
            else
                verify(least > room / 3, least + " is more than " + room / 3)
            fuzzyCompare(oaf.width, first, 0.01)
            if (!data.equal)
                fuzzyCompare(table.width, Least.of(table), 0.01)
            // At its least width as wider, every head keeps the size it has
            // in a roomy table.
            const sizes = t => heads(t).map(h => Tree.find(h, i => i.fontShift !== undefined).fontInfo.pointSize)
            const roomy = sizes(makeTable(1200))
            tryVerify(() => String(sizes(table)) === String(roomy), 1000, sizes(table) + " against " + roomy)
            for (const p of [language, about])
                fuzzyCompare(p.width, (room - first) / 2, 0.01)
            for (const p of [oaf, language, about]) {
                compare(p.y, margin.def)
                compare(p.height, 600 - 2 * margin.def)
            }
            compare(oaf.x, 0)
            fuzzyCompare(language.x, first + margin.betweenGroups, 0.01)
            fuzzyCompare(about.x + about.width, data.width, 0.01)
            // Given its least width, the table does not scroll sideways.
            const list = Tree.listView(table)
            verify(!list.sideways)
            compare(list.contentWidth, list.width)
        }

        // The columns share the width equally where every column's widest
        // word fits its share; a narrow table gives a column that needs more
        // its room and the others share the rest. The date column ends 2 px
        // before the right edge.
        function test_cellsFollowTheColumnCount_data() {
            return [
                { tag: "five columns", columns: 5, width: 600, equal: true },
                { tag: "six columns", columns: 6, width: 700, equal: true },
                { tag: "narrow", columns: 5, width: 320, equal: false },
                { tag: "a marked date that just fits", columns: 5, fits: "2027-06-30", equal: true },
            ]
        }

        FontMetrics {
            id: marked

            font.bold: true
            font.pointSize: mainModel.collection.style.size.text.label + 2
        }

        function test_cellsFollowTheColumnCount(data) {
            device.oaf.columns = data.columns
            device.oaf.selectedName = data.fits ? "Galileo E1/E5" : ""
            const table = makeTable(data.width)
            // The rows fit the list: as wide as it, they keep no room for its
            // scroll indicator.
            const room = Tree.listView(table).indicatorRoom
            compare(room, 0)
            // A share a pixel wider than the date in a marked row's type.
            const width = data.width ?? 5 * (Math.ceil(marked.advanceWidth(data.fits)) + 2) + 2 * 6 + room
            table.width = width
            const share = (width - room - 2 * (data.columns + 1)) / data.columns
            const widths = table.widths
            // The date's cell reaches the right edge: its place is checked below.
            if (data.equal) {
                for (let c = 0; c < 4; ++c)
                    fuzzyCompare(widths[c], share, 0.01)
            } else {
                verify(widths.some(w => w > share + 0.5), "a column takes more than its share")
                verify(widths.some(w => w < share - 0.5), "the others share what is left")
            }
            const h = heads(table)
            compare(h.map(c => c.text), ["Name", "Current", "Purchased", "Leased", "Date"])
            const texts = rowTexts(table, 0)
            let x = 2
            for (let c = 0; c < 5; ++c) {
                fuzzyCompare(h[c].x, x, 0.01)
                fuzzyCompare(texts[c].x, x, 0.01)
                if (c < 4) {
                    fuzzyCompare(h[c].width, widths[c], 0.01)
                    fuzzyCompare(texts[c].width, widths[c], 0.01)
                }
                x += widths[c] + 2
            }
            // A table narrower than its columns' least widths scrolls sideways.
            const list = Tree.listView(table)
            compare(list.width, width, "the list keeps the table's width")
            compare(list.sideways, !data.equal)
            compare(list.contentWidth > width + 0.5, !data.equal)
            if (!data.equal) {
                // The heads stay over their columns, the rows flicked to
                // their end or the heads brought back to their start.
                const overColumn = () => fuzzyCompare(h[4].mapToItem(list, 0, 0).x, texts[4].mapToItem(list, 0, 0).x, 0.5)
                list.contentX = list.contentWidth - list.width
                overColumn()
                verify(h[4].mapToItem(list, 0, 0).x + h[4].width <= list.width + 0.5, "the last head in sight")
                const heads = Tree.find(table, i => i.flickableDirection === Flickable.HorizontalFlick)
                heads.contentX = 0
                compare(list.contentX, 0)
                overColumn()
            }
            fuzzyCompare(h[4].x + h[4].width, list.rowWidth - 2, 0.01)
            fuzzyCompare(texts[4].x + texts[4].width, list.rowWidth - 2, 0.01)
            compare(texts[0].horizontalAlignment, Text.AlignLeft)
            compare(texts[1].horizontalAlignment, Text.AlignHCenter)
        }

        // A date is never broken nor cut short, in a marked row's larger
        // bold type too, however narrow the table (a phone's option tab, a
        // laptop's menu panel).
        function test_aDateStaysWhole_data() {
            return [
                { tag: "a narrow table", width: 460, marked: false },
                { tag: "a narrow table, marked", width: 460, marked: true },
                { tag: "a wide table, marked", width: 600, marked: true },
            ]
        }

        function test_aDateStaysWhole(data) {
            device.oaf.append({ name: "GLONASS L1/L2/L3", current: "2048", purchased: "2048", leased: "0", date: "2026-12-31" })
            const table = makeTable(data.width)
            if (data.marked)
                device.oaf.selectedName = "Galileo E1/E5"
            const date = rowTexts(table, 1)[4]
            compare(date.text, "2027-06-30")
            compare(date.selected, data.marked)
            tryCompare(date, "lineCount", 1)
            verify(!date.truncated)
            verify(date.contentWidth <= date.width, date.contentWidth + " in " + date.width)
            // Nor is a head or a name broken inside a word.
            const texts = rowTexts(table, 1).concat(rowTexts(table, 3))
            for (const text of texts.concat(heads(table).map(h => Tree.find(h, i => i.fontShift !== undefined)))) {
                const words = text.text.split(" ")
                verify(text.lineCount <= words.length && !text.truncated, text.text + " in " + text.width)
                if (words.length === 1)
                    compare(text.lineCount, 1, text.text + " in " + text.width)
            }
        }

        function test_tapsOnTheHeads_data() {
            return [
                { tag: "left on Name", cell: 0, gesture: "left", calls: ["oaf.sortColumn:0"] },
                { tag: "touch tap on Leased", cell: 3, gesture: "touch", calls: ["oaf.sortColumn:3"] },
                { tag: "right on Current clears", cell: 1, gesture: "right", calls: ["oaf.sortColumn:-1"] },
                { tag: "double tap sorts once", cell: 4, gesture: "double", calls: ["oaf.sortColumn:4"] },
                { tag: "long press on the desktop", cell: 2, gesture: "long", calls: [] },
            ]
        }

        function test_tapsOnTheHeads(data) {
            const cell = heads(makeTable())[data.cell]
            const x = cell.width / 2, y = cell.height / 2
            if (data.gesture === "left" || data.gesture === "right") {
                mouseClick(cell, x, y, data.gesture === "left" ? Qt.LeftButton : Qt.RightButton)
            } else if (data.gesture === "touch" || data.gesture === "double") {
                for (let i = 0; i < (data.gesture === "touch" ? 1 : 2); ++i) {
                    const touch = touchEvent(cell)
                    touch.press(0, cell, x, y).commit()
                    touch.release(0, cell, x, y).commit()
                }
            } else {
                mousePress(cell, x, y)
                wait(Qt.styleHints.mousePressAndHoldInterval + 300)
                mouseRelease(cell, x, y)
            }
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            compare(device.actions().filter(c => c.startsWith("oaf.sortColumn")), data.calls)
        }

        function test_theArrowOfTheSortedColumn_data() {
            return [
                { tag: "unsorted", column: -1, up: true },
                { tag: "date ascending", column: 4, up: true },
                { tag: "date descending", column: 4, up: false },
                { tag: "name descending", column: 0, up: false },
            ]
        }

        function test_theArrowOfTheSortedColumn(data) {
            const table = makeTable()
            const h = heads(table)
            const text = Tree.find(h[4], i => i.fontShift !== undefined)
            const fullWidth = text.width
            device.oaf.up = data.up
            device.oaf.sortedColumn = data.column
            for (let c = 0; c < 5; ++c) {
                const a = arrow(h[c])
                if (c === data.column) {
                    compare(String(a.source), "qrc:/assets/" + (data.up ? "arrowUp" : "arrowDown"))
                    verify(a.visible)
                    compare(a.width, 20)
                    compare(a.height, 20)
                    compare(a.x + a.width, h[c].width)
                } else {
                    compare(String(a.source), "")
                    verify(!a.visible)
                    compare(a.width, 0)
                }
            }
            // The sorted head's text makes room for the arrow.
            compare(text.width, fullWidth - (data.column === 4 ? 20 : 0))
        }

        function test_aClickMarksARow() {
            const table = makeTable()
            const list = Tree.listView(table)
            const row = list.itemAtIndex(1)
            // Between two texts, too.
            mouseClick(row, table.widths[0] + 3, row.height / 2)
            compare(device.oaf.selectedName, "Galileo E1/E5")
            compare(row.color, Qt.color(mainModel.collection.style.color.general.tertiary))
            verify(rowTexts(table, 1).every(t => t.selected && t.font.bold))
            verify(rowTexts(table, 0).every(t => !t.selected))
            mouseClick(list.itemAtIndex(2), 10, 10, Qt.RightButton)
            compare(device.oaf.selectedName, "Galileo E1/E5")
            // Rows of one name are marked together.
            device.oaf.append({ name: "Galileo E1/E5", current: "0", purchased: "0", leased: "0", date: "" })
            tryVerify(() => list.itemAtIndex(3) !== null)
            verify(rowTexts(table, 3).every(t => t.selected))
        }

        function test_anEmptyTableShowsItsHeads() {
            device.oaf.clear()
            const table = makeTable()
            compare(Tree.listView(table).count, 0)
            compare(heads(table).length, 5)
        }

        function test_theTableIsPolledWithTheMenuPage() {
            makeTable()
            device.clear()
            device.toolbar.show(Enums.LastActivePage.Files)
            compare(device.actions().filter(c => c.startsWith("oaf.")), ["oaf.idle"])
            device.clear()
            device.toolbar.show(Enums.LastActivePage.Menu)
            compare(device.actions().filter(c => c.startsWith("oaf.")), ["oaf.update"])
        }
    }
}
