import QtQuick
import QtTest
import QtQuick.Controls.Material as Ctrls
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/Columns.js" as Columns
import "qrc:/main/Qml/Components/Least.js" as Least

// A row split by fixed fractions keeps its proportion wherever its parts'
// least widths fit it; narrower, each part keeps its own least width and the
// rest of the line takes what is left, as any shared row does. The row's
// least width is what its parts and margins need side by side, never a
// part's least width divided by its fraction.
Item {
    id: root

    width: 800
    height: 600

    // A name beside a field of 30 % of the row, 2 px from the row's edges and
    // from each other: the name's share holds the three margins.
    Item {
        id: named

        property real fraction: 0.3

        Components.Text {
            id: name

            anchors.left: parent.left
            anchors.leftMargin: 2
            anchors.right: field.left
            anchors.rightMargin: 2
            text: "Antenna descriptor"
        }

        Ctrls.TextField {
            id: field

            anchors.right: parent.right
            anchors.rightMargin: 2
            width: Least.fraction(field, named.fraction)
            text: "ADVNULLANTENNA"
        }
    }

    // Two buttons one above another at one width, three quarters of the row,
    // in its middle: the wider of them sets the least width of both.
    Item {
        id: centred

        Rectangle {
            id: upper

            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 60
            width: Least.fraction([upper, lower], 0.75)
            height: 10
        }

        Rectangle {
            id: lower

            anchors.top: upper.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 90
            width: upper.width
            height: 10
        }
    }

    // A part with fixed-width neighbours on its line: 4 + [part] + 6 + 50 + 3.
    Item {
        id: beside

        Rectangle {
            id: part

            anchors.left: parent.left
            anchors.leftMargin: 4
            implicitWidth: 40
            width: Least.fraction(part, 0.5)
            height: 10
        }

        Rectangle {
            id: neighbour

            anchors.left: part.right
            anchors.leftMargin: 6
            implicitWidth: 50
            height: 10
        }

        Rectangle {
            anchors.left: neighbour.right
            anchors.right: parent.right
            anchors.rightMargin: 3
            implicitWidth: 0
            height: 10
        }

        // Not on the part's line: stands above it, and asks nothing of it.
        Rectangle {
            anchors.right: parent.right
            implicitWidth: 200
            height: 10
        }
    }

    // Two halves of what the margins leave, 2 px from the row's edges and
    // from each other: each half is (width - 6) / 2.
    Item {
        id: halves

        Rectangle {
            id: left

            anchors.left: parent.left
            anchors.leftMargin: 2
            implicitWidth: 30
            width: Least.fractionWithin(left, 0.5)
            height: 10
        }

        Rectangle {
            id: right

            anchors.left: left.right
            anchors.leftMargin: 2
            anchors.right: parent.right
            anchors.rightMargin: 2
            implicitWidth: 70
            height: 10
        }
    }

    // Two parts with room about and between them, in shares of 1, 4, 2, 4, 1.
    Components.ShareRow {
        id: shared

        y: 500
        parts: [null, first, null, second, null]
        shares: [1, 4, 2, 4, 1]

        Rectangle { id: first; implicitWidth: 50; implicitHeight: 20 }
        Rectangle { id: second; implicitWidth: 90; implicitHeight: 30 }
    }

    TestCase {
        name: "Fractions"
        when: windowShown

        function test_aSharedRow_data() {
            return [
                { tag: "each its share", width: 360, first: [30, 120], second: [210, 120] },
                // The rest, 150, in shares of 1, 4, 2 and 1.
                { tag: "the second keeps its least", width: 240, first: [18.75, 75], second: [131.25, 90] },
                { tag: "both at their least", width: 150, first: [2.5, 50], second: [57.5, 90] },
                { tag: "narrower than that", width: 100, first: [0, 50], second: [50, 90] },
            ]
        }

        // The parts take their shares where they fit and never less than they
        // need; the room between takes what is left, and each part stands
        // centred on its place.
        function test_aSharedRow(data) {
            shared.width = data.width
            compare(shared.leastWidth, 50 + 90)
            compare(Least.of(shared), 50 + 90)
            fuzzyCompare(first.width, data.first[1], 1e-9)
            fuzzyCompare(second.width, data.second[1], 1e-9)
            // On a whole pixel, as a centring anchor puts it.
            fuzzyCompare(first.x, data.first[0], 0.5)
            fuzzyCompare(second.x, data.second[0], 0.5)
            compare(shared.implicitHeight, 30)
        }

        readonly property real nameLeast: Least.of(name) + 3 * 2
        readonly property real fieldLeast: Least.of(field)

        // The row at widths about its least width L (the name's with its
        // margins beside the field's), and the field's width there: its
        // fraction where both least widths fit their shares, its own least
        // width where it would not fit its share, what the name leaves where
        // the name would not fit its own.
        function test_named_data() {
            const least = nameLeast + fieldLeast
            return [
                { tag: "wide", fraction: 0.3, width: 3 * least, field: 0.3 * 3 * least },
                { tag: "field keeps its least", fraction: 0.05, width: 2 * least, field: fieldLeast },
                { tag: "name keeps its least", fraction: 0.9, width: 1.2 * least, field: 1.2 * least - nameLeast },
                { tag: "at the sum", fraction: 0.3, width: least, field: fieldLeast },
                { tag: "below the sum", fraction: 0.3, width: least - 20, field: fieldLeast },
            ]
        }

        function test_named(data) {
            // The cases stand where they are meant to: a field wider than a
            // twentieth of twice the row, a name wider than a tenth of it.
            verify(fieldLeast > 0.05 * 2 * (nameLeast + fieldLeast))
            verify(nameLeast > 0.1 * 1.2 * (nameLeast + fieldLeast))
            named.fraction = data.fraction
            named.width = data.width
            compare(field.width, data.field)
            if (data.width >= nameLeast + fieldLeast) {
                // The name is whole beside the field, within its margins.
                verify(name.width >= Least.of(name) - 1e-6)
                compare(name.width + field.width + 3 * 2, data.width)
            }
        }

        function test_rowLeastIsTheSum() {
            named.fraction = 0.3
            named.width = 800
            const sum = nameLeast + fieldLeast
            compare(Least.of(named), sum)
            // The old rule asked for the wider of each least width divided by
            // its fraction: the shared one asks less wherever the two differ.
            verify(Least.of(named) < Math.max(nameLeast / 0.7, fieldLeast / 0.3))
            // A name of 140 px beside a field of 40 px at 0.7 / 0.3.
            compare(Columns.share(180, [0.7, 0.3], [140, 40]), [140, 40])
            verify(Math.max(140 / 0.7, 40 / 0.3) === 200)
        }

        function test_centred_data() {
            return [
                { tag: "wide", width: 400, upper: 300 },
                { tag: "wider one at its share", width: 120, upper: 90 },
                { tag: "narrower than the share", width: 100, upper: 90 },
                { tag: "narrower than the least", width: 60, upper: 90 },
            ]
        }

        function test_centred(data) {
            centred.width = data.width
            compare(upper.width, data.upper)
            compare(lower.width, data.upper)
            compare(Least.of(centred), 90)
        }

        function test_beside_data() {
            const rest = 6 + 50 + 3 + 4
            return [
                { tag: "wide", width: 300, part: 150 },
                { tag: "rest at its share", width: 2 * rest, part: rest },
                { tag: "rest keeps its least", width: 110, part: 110 - rest },
                { tag: "part keeps its least", width: 40 + rest, part: 40 },
                { tag: "too narrow", width: 50, part: 40 },
            ]
        }

        // The halves share what the three margins leave; narrower, each
        // keeps its own least width, and the row asks their sum.
        function test_halves_data() {
            return [
                { tag: "wide", width: 306, gap: 2, left: 150, right: 150 },
                { tag: "both at their halves", width: 146, gap: 2, left: 70, right: 70 },
                { tag: "right keeps its least", width: 120, gap: 2, left: 44, right: 70 },
                { tag: "at the sum", width: 106, gap: 2, left: 30, right: 70 },
                { tag: "below the sum", width: 90, gap: 2, left: 30, right: 54 },
                // The room is what the margins leave as the anchors declare them.
                { tag: "a wider gap", width: 312, gap: 8, left: 150, right: 150 },
                { tag: "a wider gap, right at its least", width: 120, gap: 8, left: 38, right: 70 },
            ]
        }

        function test_halves(data) {
            right.anchors.leftMargin = data.gap
            halves.width = data.width
            compare(Least.marginsOf(left), 2 + data.gap + 2)
            compare(left.width, data.left)
            compare(right.width, data.right)
            compare(Least.of(halves), 2 + 30 + data.gap + 70 + 2)
            right.anchors.leftMargin = 2
        }

        function test_beside(data) {
            beside.width = data.width
            compare(part.width, data.part)
            compare(Least.lineLeast(part), 4 + 40 + 6 + 50 + 3)
            compare(Least.of(beside), 200)
        }
    }
}
