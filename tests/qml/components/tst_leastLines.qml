import QtQuick
import QtTest
import "qrc:/main/Qml/Components/Least.js" as Least

// Lines the shared measure reads beyond plain chains: a child centred in its
// container, or on a sibling, keeps clear of the children on its line at the
// container's edges; and a part inside an item of a line takes its fraction
// of the line's container.
Item {
    id: root

    width: 800
    height: 600

    // Three boxes hanging from one edge: one at the left, one centred, one
    // centred on a box at the right edge (that one on a line of its own).
    Item {
        id: buttons

        width: 500
        height: 100

        Item { id: shelf; width: parent.width; height: 10 }
        Rectangle { id: right; anchors.right: parent.right; anchors.rightMargin: 2; anchors.top: parent.top; implicitWidth: 40 }
        Rectangle { id: left; anchors.left: parent.left; anchors.leftMargin: 2; anchors.top: shelf.bottom; implicitWidth: 50 }
        Rectangle { id: middle; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: shelf.bottom; implicitWidth: 30 }
        Rectangle { id: under; anchors.horizontalCenter: right.horizontalCenter; anchors.top: shelf.bottom; implicitWidth: 20 }
    }

    // A field and its mark inside the second item of a line: the field takes
    // a fifth of the line.
    Item {
        id: line

        width: 400
        height: 20

        Rectangle { id: fixed; anchors.left: parent.left; anchors.leftMargin: 2; implicitWidth: 100 }
        Item {
            id: holder

            anchors.left: fixed.right
            width: part.width + mark.width

            Rectangle { id: part; implicitWidth: 30; width: Least.fraction(part, 0.2, holder) }
            Rectangle { id: mark; anchors.left: part.right; implicitWidth: 10 }
        }
        Rectangle { anchors.left: holder.right; anchors.right: parent.right; implicitWidth: 20 }
    }

    TestCase {
        name: "LeastLines"

        function init() {
            buttons.width = 500
            left.implicitWidth = 50
            middle.implicitWidth = 30
            under.implicitWidth = 20
            middle.visible = true
            line.width = 400
        }

        // Left 2 + 50, centred 30: 2 × 52 + 30. Centred on the right box:
        // its far edge 2 + 40 / 2 + 20 / 2 from the right, and the centred
        // box clear of it: 2 × 32 + 30. The right box stands on a line of
        // its own: 2 + 40.
        function test_centredKeepsClear_data() {
            return [
                { tag: "left box widest", left: 50, middle: 30, under: 20, least: 2 * 52 + 30 },
                { tag: "the box under the right one wide", left: 10, middle: 30, under: 200, least: 2 * (2 + 20 + 100) + 30 },
                { tag: "centred box widest", left: 10, middle: 300, under: 20, least: 2 * (2 + 20 + 10) + 300 },
                { tag: "centred box hidden", left: 50, middle: 30, under: 20, hidden: true, least: 2 + 20 + 10 + 52 },
            ]
        }

        function test_centredKeepsClear(data) {
            left.implicitWidth = data.left
            middle.implicitWidth = data.middle
            under.implicitWidth = data.under
            middle.visible = !data.hidden
            compare(Least.of(buttons), data.least)
            // Nothing laid out is read.
            buttons.width = 50
            compare(Least.of(buttons), data.least)
        }

        // The part's share of the line where the rest of the line has its
        // least width beside it (2 + 100 + 10 + 20); below, the part keeps its
        // own least width and the rest gets what is left.
        function test_fractionInsideAnItem_data() {
            return [
                { tag: "wide", width: 400, part: 80 },
                { tag: "the rest keeps its least", width: 164, part: 164 - 132 },
                { tag: "at the sum", width: 162, part: 30 },
                { tag: "below the sum", width: 100, part: 30 },
            ]
        }

        function test_fractionInsideAnItem(data) {
            line.width = data.width
            compare(part.width, data.part)
            compare(Least.of(line), 2 + 100 + 30 + 10 + 20)
        }
    }
}
