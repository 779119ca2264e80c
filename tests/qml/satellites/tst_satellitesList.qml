pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import "qrc:/main/Qml/Satellites" as Satellites
import "../shared/Tree.js" as Tree

// The frame of the families' tables: cells, sections, the top row kept while
// rows come and go, and the scrolling calls.
Item {
    id: root

    width: 600
    height: 400

    FakeSatellites { id: fake }

    Item {
        id: holder

        width: 440
        height: 248
    }

    Component {
        id: listComponent

        Satellites.List {
            id: list

            listDelegate: Component {
                Rectangle {
                    required property string satID
                    required property int index
                    objectName: "row" + index
                    width: list.widthList
                    height: list.heightCell
                    border.width: 1
                    Text { text: parent.satID }
                }
            }
            listSectionDelegate: Component {
                Rectangle {
                    required property string section
                    objectName: "header:" + section
                    width: list.widthList
                    height: list.heightCell
                    color: "lightblue"
                }
            }
        }
    }

    // A family's model as its table asks it: rows of two systems, the
    // second with the widest headings a receiver names, its last heading the
    // one that ends the header.
    ListModel {
        id: signals

        property int columns: 11
        readonly property var headings: ({
            GPS: ["L1", "L1P", "L2P", "L2C", "L5", ""],
            BDS: ["B1I", "B2I", "B1C", "B2a", "B2b", "B3I"]
        })

        signal rebuildOccured()

        function title(section) { return section }
        // Counted from 0 (snrAbbr) or from 1 (freqAbbr), as the models do.
        function snrAbbr(section, index) { return headings[section]?.[index] ?? "" }
        function freqAbbr(section, index) { return snrAbbr(section, index - 1) }
        function onStartScrolling() {}
        function onStopScrolling() {}

        function fill() {
            clear()
            for (const [system, ids] of [["GPS", ["05", "08", "11"]], ["BDS", ["09", "11", "23"]]])
                for (const id of ids) {
                    const row = fake.satellite({ systemText: system, satID: id, elevation: "45", azimuth: "341" })
                    for (let i = 1; i <= 6; ++i)
                        row["sn" + i] = row["snr" + i] = "44"
                    append(row)
                }
        }
    }

    // Narrower than any family's columns: the table scrolls sideways.
    Item {
        id: narrow

        width: 240
        height: 248
    }

    TestCase {
        name: "SatellitesList"
        when: windowShown

        property var list: null

        // Rows of three systems: GPS 0-11, GLONASS 12-23, Galileo 24-35.
        function fill() {
            fake.clear()
            for (const [system, base] of [["GPS", 1], ["GLONASS", 65], ["Galileo", 1]])
                for (let i = 0; i < 12; ++i)
                    fake.append(fake.satellite({ systemText: system, satID: String(base + i) }))
        }

        function init() {
            fill()
            fake.calls = []
            fake.columns = 11
            holder.width = 440
            list = createTemporaryObject(listComponent, holder, { model: fake })
            fake.list = list
            waitForRendering(list)
        }

        function topIndex() {
            return list.indexAt(list.contentX, list.contentY)
        }

        function test_cellsDivideTheWidthByTheModelsColumns() {
            compare(list.y, 8)
            compare(list.height, 240)
            // More rows than are in sight: the rows leave the indicator its gutter.
            const gutter = Tree.find(list, i => i.gutter !== undefined && i.orientation === Qt.Vertical).gutter
            verify(gutter > 0, "the indicator shows")
            compare(list.widthList, 440 - gutter)
            compare(list.widthCell, (440 - gutter) / 11)
            compare(list.heightCell, 40)
            holder.width = 330
            fuzzyCompare(list.widthCell, (330 - gutter) / 11, 1e-9)
            fake.columns = 9
            fuzzyCompare(list.widthCell, (330 - gutter) / 9, 1e-9)
            verify(list.clip)
        }

        // The columns are measured by the systems the rows show: a row's
        // values changing, as they do at every epoch, or a row of a system
        // already shown coming or going measures nothing again; a row of
        // another system does.
        function test_onlyAnotherSystemMeasuresTheColumnsAgain() {
            const measured = list.columns.leastForms
            const changes = [() => { for (let i = 0; i < 12; ++i) fake.setProperty(i, "elevation", 10 + i) },
                             () => fake.setProperty(3, "satID", "99"),
                             () => fake.append(fake.satellite({ systemText: "GPS", satID: "30" })),
                             () => fake.remove(0)]
            for (const change of changes) {
                change()
                waitForRendering(list)
                verify(list.columns.leastForms === measured, "measured again")
            }
            fake.append(fake.satellite({ systemText: "BeiDou", satID: "7" }))
            waitForRendering(list)
            verify(list.columns.leastForms !== measured, "another system is measured")
        }

        function test_rowsAreInSectionsBySystem() {
            const headers = Tree.all(list.contentItem, i => i.objectName.startsWith("header:") && i.visible)
            compare(headers.map(h => h.objectName), ["header:GPS"])
            list.positionViewAtIndex(12, ListView.Beginning)
            waitForRendering(list)
            verify(Tree.find(list.contentItem, i => i.objectName === "header:GLONASS"))
        }

        function test_beforeAnyScrollingACountChangeMovesNothing() {
            compare(list.indexAtPos, -1)
            fake.append(fake.satellite({ systemText: "Galileo", satID: "99" }))
            fake.remove(1)
            // The list opens on its first header, which is no row: it stays there.
            compare(list.contentY, list.originY)
            compare(list.indexAtPos, -1)
        }

        function test_theRowIndexAtTheTopStaysWhenRowsComeAndGo() {
            list.positionViewAtIndex(10, ListView.Beginning)
            list.movementEnded() // the operator left it there
            compare(list.indexAtPos, 10)
            fake.remove(0, 3)
            compare(topIndex(), 10)
            compare(list.indexAtPos, 10)
            fake.insert(0, fake.satellite({ satID: "0" }))
            compare(topIndex(), 10)
            fake.append(fake.satellite({ systemText: "Galileo", satID: "99" }))
            compare(topIndex(), 10)
            compare(list.indexAtPos, 10)
        }

        function test_aHeaderAtTheTopRemembersTheRowUnderIt() {
            const header = Tree.find(list.contentItem, i => i.objectName === "header:GPS")
            list.positionViewAtIndex(12, ListView.Beginning)
            waitForRendering(list)
            const glonass = Tree.find(list.contentItem, i => i.objectName === "header:GLONASS")
            list.contentY = glonass.y
            list.movementEnded()
            compare(list.indexAtPos, 12)
            compare(fake.calls, ["stop@12"])
        }

        // Where the rows scroll sideways, every header's column titles lie
        // within the width the list scrolls over, their letters within their
        // boxes: scrolled to its right end the list shows the last title whole.
        function test_theHeadersColumnsLieWithinTheScrolledWidth_data() {
            return [
                { tag: "Javad", table: "qrc:/main/Qml/Javad/Satellites/List.qml", columns: 11,
                  titles: { GPS: 10, BDS: 11 }, last: { GPS: "L5", BDS: "B3I" } },
                { tag: "Velmar", table: "qrc:/main/Qml/Velmar/Satellites/List.qml", columns: 11,
                  titles: { GPS: 10, BDS: 11 }, last: { GPS: "L5", BDS: "B3I" } },
                // Five signals, no status.
                { tag: "Sino", table: "qrc:/main/Qml/Sino/Satellites/List.qml", columns: 9,
                  titles: { GPS: 9, BDS: 9 }, last: { GPS: "L5", BDS: "B2b" } },
            ]
        }

        function test_theHeadersColumnsLieWithinTheScrolledWidth(data) {
            signals.columns = data.columns
            signals.fill()
            const component = Qt.createComponent(data.table)
            compare(component.status, Component.Ready, component.errorString())
            const table = createTemporaryObject(component, narrow, { model: signals })
            verify(table)
            waitForRendering(table)
            verify(table.contentWidth > table.width + 1, "the rows scroll sideways: " + table.contentWidth)
            // Where the letters of a centred title start, in `item`.
            const lettersIn = (text, item) => {
                const inner = text.width - text.leftPadding - text.rightPadding
                return text.mapToItem(item, text.leftPadding + (inner - text.contentWidth) / 2, 0).x
            }
            // The letters of a title, in the list's content.
            const letters = text => {
                const left = lettersIn(text, table.contentItem)
                return { left: left, right: left + text.contentWidth, item: text }
            }
            for (const system of ["GPS", "BDS"]) {
                const first = system === "GPS" ? 0 : 3
                table.positionViewAtIndex(first, ListView.Center)
                waitForRendering(table)
                const header = Tree.find(table.contentItem, i => i.section === system && i.widthCell !== undefined
                                                                 && i.visible)
                verify(header, system + "'s header")
                compare(header.x, 0)
                verify(header.width <= table.contentWidth + 0.5,
                       system + "'s header is " + header.width + " wide in " + table.contentWidth)
                const titles = Tree.all(header, i => typeof i.text === "string" && i.text !== "" && i.font !== undefined)
                                   .map(letters).sort((a, b) => a.left - b.left)
                compare(titles.length, data.titles[system], "titles of " + system)
                for (const title of titles) {
                    const name = system + " " + title.item.text
                    verify(title.item.contentWidth <= title.item.width - title.item.leftPadding
                           - title.item.rightPadding + 0.5, name + " is wider than its column")
                    verify(title.left >= -0.5 && title.right <= table.contentWidth + 0.5,
                           name + " at " + title.left + ".." + title.right + " of " + table.contentWidth)
                    // Nothing between the title and the list cuts it.
                    for (let box = title.item.parent; box && box !== table.contentItem; box = box.parent)
                        if (box.clip) {
                            const edge = box.mapToItem(table.contentItem, 0, 0).x
                            verify(title.left >= edge - 0.5 && title.right <= edge + box.width + 0.5,
                                   name + " is clipped by " + box)
                        }
                }
                table.contentX = table.originX + table.contentWidth - table.width
                const last = titles[titles.length - 1]
                compare(last.item.text, data.last[system])
                const shown = lettersIn(last.item, table)
                verify(shown >= -0.5 && shown + last.item.contentWidth <= table.width + 0.5,
                       system + " " + last.item.text + " at " + shown + " in " + table.width)
                table.contentX = table.originX
            }
        }

        function test_oneDragIsOneStartAndOneStop() {
            mouseDrag(list, 100, 200, 0, -150)
            tryVerify(() => !list.moving, 5000)
            compare(fake.calls.length, 2)
            compare(fake.calls[0], "start")
            // The top row is remembered before the model is told.
            compare(fake.calls[1], "stop@" + list.indexAtPos)
            verify(list.indexAtPos > 0)
            compare(list.indexAtPos, topIndex())
        }
    }
}
