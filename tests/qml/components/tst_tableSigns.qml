pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import QtQuick.Controls as Ctrls
import "qrc:/main/Qml/Components" as Components

// A table narrower than its columns and shorter than its rows scrolls both
// ways: each sign of it stands in sight at its edge of the table wherever the
// table is flicked, and no row is drawn under either.
Item {
    id: root

    width: 600
    height: 600

    Component {
        id: table

        Components.Table {
            id: made

            // A column whose least width is its value's: far wider than the table.
            readonly property string wide: "A value far wider than the table that shows it"

            width: 200
            height: 150
            model: 20
            columns: Components.ColumnSet {
                columns: [{ share: 1, values: [made.wide] }]
            }
            header: Rectangle {
                width: made.rowWidth
                height: 24
                color: "gray"
            }
            delegate: Rectangle {
                required property int index

                width: made.rowWidth
                height: 30
                color: "steelblue"
            }
        }
    }

    TestCase {
        name: "TableSigns"
        when: windowShown

        // A sign drawn whole inside the table's bounds.
        function verifyInSight(table, sign, what) {
            verify(sign.visible, what + " is shown")
            const bar = sign.contentItem
            verify(bar.visible && bar.width > 0 && bar.height > 0, what + "'s bar is drawn")
            const at = bar.mapToItem(table, 0, 0)
            verify(at.x >= -0.5 && at.x + bar.width <= table.width + 0.5,
                   what + " across the table's width: " + at.x + " of " + table.width)
            verify(at.y >= -0.5 && at.y + bar.height <= table.height + 0.5,
                   what + " within the table's height: " + at.y + " of " + table.height)
        }

        // No part of a row the table draws falls where a sign stands.
        function verifyNothingUnder(table, sign) {
            const signAt = sign.mapToItem(table, 0, 0)
            const area = table.rowsArea
            const areaAt = area.mapToItem(table, 0, 0)
            verify(area.clip, "the rows are cut to their area")
            const apart = signAt.x >= areaAt.x + area.width - 0.5 || signAt.y >= areaAt.y + area.height - 0.5
                          || signAt.x + sign.width <= areaAt.x + 0.5 || signAt.y + sign.height <= areaAt.y + 0.5
            verify(apart, "the sign at " + signAt.x + "," + signAt.y + " stands beside the rows' area")
            verify(table.contentItem.parent === area, "the rows stand in their area")
        }

        function test_signsInSightWhereverFlicked_data() {
            return [
                { tag: "at the left end, at the top", toRight: false, toBottom: false },
                { tag: "at the right end, at the top", toRight: true, toBottom: false },
                { tag: "at the left end, at the bottom", toRight: false, toBottom: true },
                { tag: "at the right end, at the bottom", toRight: true, toBottom: true },
            ]
        }

        function test_signsInSightWhereverFlicked(data) {
            failOnWarning(/Binding loop|polish\(\) loop/)
            const made = createTemporaryObject(table, root)
            verify(made)
            tryCompare(made, "count", 20)
            waitForRendering(made)
            verify(made.sideways, "narrower than its least width")
            verify(made.leastWidth > made.width)
            verify(made.contentHeight > made.height, "more rows than it shows")
            const down = made.Ctrls.ScrollIndicator.vertical
            const across = made.Ctrls.ScrollIndicator.horizontal
            made.contentX = data.toRight ? made.contentWidth - made.width + made.originX : made.originX
            made.contentY = data.toBottom ? made.originY + made.contentHeight - made.height
                                          : made.originY
            waitForRendering(made)
            verifyInSight(made, down, "the sign down")
            verifyInSight(made, across, "the sign across")
            verifyNothingUnder(made, down)
            verifyNothingUnder(made, across)
            // The last column and the last row flick out from under the signs.
            const area = made.rowsArea
            if (data.toRight) {
                const row = made.itemAtIndex(made.indexAt(made.contentX, made.contentY + made.height / 2))
                verify(row)
                fuzzyCompare(row.mapToItem(area, row.width, 0).x, area.width, 0.5)
            }
            if (data.toBottom) {
                const last = made.itemAtIndex(19)
                verify(last)
                fuzzyCompare(last.mapToItem(area, 0, last.height).y, area.height, 0.5)
            }
        }

        // Rows that fit the table but reach into the room of the sign
        // across: the table scrolls as far as shows the last row whole.
        function test_lastRowInTheSignsRoom() {
            failOnWarning(/Binding loop|polish\(\) loop/)
            const made = createTemporaryObject(table, root, { model: 4 })
            tryCompare(made, "count", 4)
            waitForRendering(made)
            const across = made.Ctrls.ScrollIndicator.horizontal
            const rows = 24 + 4 * 30
            verify(rows <= made.height && rows > made.height - across.height, "the rows reach the sign's room")
            verify(made.contentHeight > made.height, "the list is longer than it shows")
            made.contentY = made.originY + made.contentHeight - made.height
            waitForRendering(made)
            const last = made.itemAtIndex(3)
            verify(last.mapToItem(made.rowsArea, 0, last.height).y <= made.rowsArea.height + 0.5, "the last row whole")
            verifyInSight(made, across, "the sign across")
        }

        // Rows that all fit leave the sign down hidden and the rows the
        // table's whole width at the left end, as the rows' own width does.
        function test_rowsThatFitKeepTheGutter() {
            failOnWarning(/Binding loop|polish\(\) loop/)
            const made = createTemporaryObject(table, root, { model: 2 })
            tryCompare(made, "count", 2)
            waitForRendering(made)
            verify(made.sideways)
            verify(!made.Ctrls.ScrollIndicator.vertical.contentItem.visible)
            compare(made.rowsArea.width, made.width)
            verifyInSight(made, made.Ctrls.ScrollIndicator.horizontal, "the sign across")
        }
    }
}
