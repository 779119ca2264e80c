import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/Least.js" as Least

// A page places its panels with its own anchors and margins, and its row of
// panels reads the gaps from them: the page's least width is its panels'
// least widths, the margins along the chain of anchors and the margins the
// page keeps in its parent. A margin changed where the page declares it
// changes the least width, and nothing else has to follow it.
Item {
    id: root

    width: 1200
    height: 400

    // Three panels along anchors, inset in the page's parent by `outer`, the
    // first and the last `edge` from the page's sides, `gap` apart.
    Item {
        id: holder

        width: 1000
        height: 300

        Item {
            id: page

            property real outer: 6
            property real edge: 1
            property real gap: 8
            readonly property Components.PanelRow row: Components.PanelRow {
                panels: [first, [upper, lower], stack.currentItem]
                shares: [2, 1, 1]
            }

            anchors.fill: parent
            anchors.margins: outer

            Item {
                id: first

                property real leastWidth: 200

                anchors.left: parent.left
                anchors.leftMargin: page.edge
                width: page.row.widths[0]
            }

            Item {
                id: upper

                property real leastWidth: 150

                anchors.left: first.right
                anchors.leftMargin: page.gap
                width: page.row.widths[1]
            }

            Item {
                id: lower

                property real leastWidth: 90

                anchors.left: first.right
                anchors.leftMargin: page.gap
                width: page.row.widths[1]
            }

            // A panel shown in a stack: the stack is what the page places.
            StackView {
                id: stack

                anchors.left: lower.right
                anchors.leftMargin: page.gap
                anchors.right: parent.right
                anchors.rightMargin: page.edge
                height: 100

                initialItem: Item {
                    property real leastWidth: 120
                }
            }
        }
    }

    TestCase {
        name: "PageRow"
        when: windowShown

        readonly property Item last: stack.currentItem

        function init() {
            page.outer = 6
            page.edge = 1
            page.gap = 8
            upper.leastWidth = 150
            lower.leastWidth = 90
        }

        function test_theGapsComeFromTheAnchors() {
            compare(page.row.page, page)
            compare(page.row.width, 988, "the page's own width")
            compare(page.row.gaps, [1, 0, 8, 0, 8, 1])
            compare(page.row.leastWidth, 200 + 150 + 120 + 1 + 8 + 8 + 1)
            compare(Least.drawn(page), page.row.leastWidth)
            compare(Least.inPlace(page), page.row.leastWidth + 2 * 6, "with the margins the page keeps")
        }

        // A chain of single panels: the row says what the anchors alone say.
        function test_aChainMeasuresAsItsAnchors() {
            upper.leastWidth = 0
            lower.leastWidth = 160
            const chain = page.edge + first.leastWidth + page.gap + lower.leastWidth + page.gap
                    + last.leastWidth + page.edge
            compare(page.row.leastWidth, chain)
            compare(Least.inPlace(page), chain + 2 * page.outer)
        }

        function test_aMarginChangedWhereItIsDeclared_data() {
            return [
                { tag: "between the panels", name: "gap", to: 30, more: 2 * 22 },
                { tag: "at the page's sides", name: "edge", to: 11, more: 2 * 10 },
                { tag: "around the page", name: "outer", to: 20, more: 2 * 14 },
            ]
        }

        function test_aMarginChangedWhereItIsDeclared(data) {
            const before = Least.inPlace(page)
            page[data.name] = data.to
            compare(Least.inPlace(page), before + data.more)
            // The columns keep the room the anchors leave them.
            const widths = page.row.widths
            fuzzyCompare(widths.reduce((sum, w) => sum + w, page.row.spacing), page.width, 1e-9)
            fuzzyCompare(stack.x - (upper.x + upper.width), page.gap, 1e-9)
        }

        // Narrower than its least width, the page keeps every column's least
        // width and its gaps.
        function test_aNarrowPageKeepsItsLeast() {
            holder.width = 300
            compare(page.row.widths, [200, 150, 120])
            compare(Least.inPlace(page), 200 + 150 + 120 + 18 + 12)
            holder.width = 1000
        }
    }
}
