pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import QtQuick.Controls as Ctrls
import "qrc:/main/Qml/Components" as Components

// A list keeps its scroll indicator a room beside the rows only while the
// rows run out of sight; while they all fit, a row is as wide as the list.
// The room is taken when the rows, at the list's full width, overfill it,
// and given up only when the narrower rows fit: rows that wrap at one width
// and not at the other never decide their own width round and round.
Item {
    id: root

    width: 600
    height: 600

    // Rows that take a second line when they are narrower than `wideFrom`,
    // as wrapped texts do.
    Component {
        id: stepList

        Components.ScrollList {
            id: list

            property real wideFrom: 0
            readonly property real short_: 20
            readonly property real tall: 40

            height: 100
            model: 5
            delegate: Item {
                required property int index

                width: list.rowWidth
                height: width >= list.wideFrom ? list.short_ : list.tall
            }
        }
    }

    // A row of text that wraps between its words where the row is narrower
    // than the text.
    Component {
        id: textList

        Components.ScrollList {
            id: list

            required property string line
            readonly property font font: Qt.font({ family: Qt.application.font.family, pointSize: 12 })

            model: 4
            delegate: Text {
                required property int index

                width: list.rowWidth
                font: list.font
                wrapMode: Text.WordWrap
                text: list.line
            }
        }
    }

    // A table whose header's titles wrap where the row is narrow: the
    // header's height, and with it whether the rows overfill the list,
    // follows from the rows' width.
    Component {
        id: table

        Components.Table {
            id: made

            required property string title
            readonly property font font: Qt.font({ family: Qt.application.font.family, pointSize: 12 })

            height: 120
            model: 3
            columns: Components.ColumnSet {
                columns: [{ share: 1 }]
            }
            header: Text {
                width: made.rowWidth
                font: made.font
                wrapMode: Text.WordWrap
                text: made.title
            }
            delegate: Item {
                required property int index

                width: made.rowWidth
                height: 30
            }
        }
    }

    // A table whose heading over the list wraps where the row is narrow: a
    // taller heading leaves the list less height, and whether its rows
    // overfill it follows from the rows' width.
    Component {
        id: headedTable

        Item {
            id: made

            required property string title
            readonly property font font: Qt.font({ family: Qt.application.font.family, pointSize: 12 })
            readonly property alias list: list
            readonly property alias heading: headingText

            Text {
                id: headingText

                width: list.rowWidth
                font: made.font
                wrapMode: Text.WordWrap
                text: made.title
            }

            Components.Table {
                id: list

                anchors.top: headingText.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                model: 3
                columns: Components.ColumnSet {
                    columns: [{ share: 1 }]
                }
                heading: headingText
                delegate: Item {
                    required property int index

                    width: list.rowWidth
                    height: 30
                }
            }
        }
    }

    TextMetrics {
        id: metrics
    }

    TestCase {
        name: "ScrollListRoom"
        when: windowShown

        function indicatorOf(list) {
            return list.Ctrls.ScrollIndicator.vertical
        }

        // Settled: no frame later moves the rows' width again.
        function settled(list) {
            waitForRendering(list)
            const width = list.rowWidth
            wait(50)
            waitForRendering(list)
            compare(list.rowWidth, width, "the rows' width stays")
        }

        function test_roomOnlyWhileTheRowsOverfill_data() {
            const bar = 8
            return [
                { tag: "rows short at any width", wideFrom: 0, room: false },
                { tag: "rows tall at any width", wideFrom: 1000, room: true },
                // Short at the full width, tall beside the room: they fit,
                // and no room is taken that would make them overfill.
                { tag: "rows that fit at the full width only", wideFrom: 300 - bar / 2, room: false },
            ]
        }

        function test_roomOnlyWhileTheRowsOverfill(data) {
            failOnWarning(/Binding loop|polish\(\) loop/)
            const list = createTemporaryObject(stepList, root, { width: 300, wideFrom: data.wideFrom })
            verify(list)
            const indicator = indicatorOf(list)
            tryCompare(list, "count", 5)
            settled(list)
            verify(indicator.width > 0)
            compare(list.gutterWidth, indicator.width, "a least width counts the room either way")
            compare(list.indicatorRoom, data.room ? indicator.width : 0)
            compare(list.rowWidth, 300 - list.indicatorRoom)
            compare(list.itemAtIndex(0).width, list.rowWidth)
            // The list narrows and widens: the rows follow it.
            for (const width of [310, 320, 300]) {
                list.width = width
                settled(list)
                compare(list.rowWidth, width - (data.room ? indicator.width : 0))
            }
        }

        // Rows that overfill the list take the room; once fewer, they fit
        // beside it and give it up, and the rows are as wide as the list.
        function test_roomGoesWithTheRows() {
            failOnWarning(/Binding loop|polish\(\) loop/)
            const list = createTemporaryObject(stepList, root, { width: 300, wideFrom: 0 })
            tryCompare(list, "count", 5)
            settled(list)
            compare(list.rowWidth, 300)
            list.model = 8
            settled(list)
            compare(list.rowWidth, 300 - indicatorOf(list).width)
            list.model = 3
            settled(list)
            compare(list.rowWidth, 300)
            compare(list.itemAtIndex(0).width, 300)
        }

        // Text that just fits a list as wide as the rows would be without the
        // room, and goes on two lines beside it. Rows that fit on one line
        // keep the whole width; rows one line too many overfill the list,
        // take the room and wrap beside it, and no letter runs under the bar.
        function test_wrappedTextsBesideTheIndicator() {
            failOnWarning(/Binding loop|polish\(\) loop/)
            const line = "Navigation messages by port"
            const probe = createTemporaryObject(textList, root, { line: line, width: 300, height: 300 })
            tryCompare(probe, "count", 4)
            waitForRendering(probe)
            const oneLine = probe.itemAtIndex(0).implicitHeight
            metrics.font = probe.itemAtIndex(0).font
            metrics.text = line
            const textWidth = Math.ceil(metrics.advanceWidth)
            probe.destroy()

            const fits = createTemporaryObject(textList, root, { line: line, width: textWidth + 2,
                                                                height: 4 * oneLine })
            tryCompare(fits, "count", 4)
            settled(fits)
            compare(fits.rowWidth, fits.width)
            compare(fits.itemAtIndex(0).lineCount, 1)

            const list = createTemporaryObject(textList, root, { line: line, width: textWidth + 2,
                                                                height: 4 * oneLine - 1 })
            tryCompare(list, "count", 4)
            settled(list)
            const indicator = indicatorOf(list)
            compare(list.rowWidth, list.width - indicator.width)
            const row = list.itemAtIndex(0)
            compare(row.width, list.rowWidth)
            compare(row.lineCount, 2, "narrower than its text, the row wraps")
            verify(indicator.contentItem.visible, "two-line rows overfill the list")
            verify(!row.truncated)
            // No letter of a row under the bar.
            const right = row.mapToItem(list, row.contentWidth, 0).x
            verify(right <= indicator.x + indicator.leftPadding, "the text ends at " + right)
        }

        // The header of a table that fits is as wide as the list; the least
        // width still counts the indicator's room once.
        function test_tableWithAWrappingHeader() {
            failOnWarning(/Binding loop|polish\(\) loop/)
            const title = "Messages the receiver sends now"
            metrics.font = Qt.font({ family: Qt.application.font.family, pointSize: 12 })
            metrics.text = title
            const width = Math.ceil(metrics.advanceWidth) + 2
            const made = createTemporaryObject(table, root, { title: title, width: width })
            verify(made)
            tryVerify(() => made.count === 3)
            settled(made)
            const indicator = indicatorOf(made)
            verify(made.indicatorInside)
            compare(made.rowWidth, width)
            compare(made.columns.width, made.rowWidth)
            compare(made.headerItem.width, made.rowWidth)
            compare(made.headerItem.lineCount, 1)
            verify(!made.sideways)
            fuzzyCompare(made.leastWidth, made.columns.leastWidth + indicator.width, 0.01)
        }

        // Narrowed until its heading wraps, the table's list loses the height
        // of a line and its rows overfill it: the room is taken and stays;
        // widened until the heading fits on one line beside the room, the
        // rows fit again and the room goes.
        function test_tableWhoseHeadingWrapsAsItNarrows() {
            failOnWarning(/Binding loop|polish\(\) loop/)
            const title = "Messages the receiver sends now"
            metrics.font = Qt.font({ family: Qt.application.font.family, pointSize: 12 })
            metrics.text = title
            const wide = 2 * Math.ceil(metrics.advanceWidth)
            const made = createTemporaryObject(headedTable, root, { title: title, width: wide })
            const list = made.list
            tryVerify(() => list.count === 3)
            const heading = made.heading
            waitForRendering(made)
            compare(heading.lineCount, 1)
            // One line of heading and the three rows fill the item.
            made.height = heading.height + 3 * 30
            settled(list)
            const indicator = indicatorOf(list)
            verify(!indicator.contentItem.visible, "the rows fit under a heading of one line")
            compare(list.rowWidth, wide)
            // Now too narrow for the heading on one line.
            const narrow = Math.ceil(metrics.advanceWidth) - 20
            made.width = narrow
            settled(list)
            compare(heading.lineCount, 2)
            verify(indicator.contentItem.visible, "under a heading of two lines the rows overfill the list")
            compare(list.rowWidth, narrow - indicator.width)
            compare(list.columns.width, list.rowWidth)
            compare(heading.width, list.rowWidth)
            // And wide again.
            made.width = wide
            settled(list)
            compare(heading.lineCount, 1)
            verify(!indicator.contentItem.visible)
            compare(list.rowWidth, wide)
        }
    }
}
