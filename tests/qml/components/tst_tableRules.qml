import QtQuick
import QtTest
import "qrc:/main/Qml/Components" as Components
import main as App
import "qrc:/main/Qml/Components/Least.js" as Least

// What a table reads of its rows: the room of a row that is none of its
// columns (its margins along its anchors and what else stands on its line),
// columns that share the rest equally, texts that span the whole row, and a
// list whose indicator passes over its rows rather than keep a gutter.
Item {
    id: root

    width: 800
    height: 600

    // Cells between margins of 4 px, before a hidden control that keeps its place.
    Item {
        id: marginsAndHidden

        readonly property var cells: [message, period]

        width: 300

        Rectangle { id: message; anchors.left: parent.left; anchors.leftMargin: 4; anchors.right: period.left
                    anchors.rightMargin: 4; implicitWidth: 90 }
        Rectangle { id: period; anchors.right: hidden.left; implicitWidth: 60 }
        Rectangle { id: hidden; anchors.right: parent.right; implicitWidth: 40; visible: false }
    }

    // Three cells 2 px from either edge and from each other.
    Item {
        id: fourMargins

        readonly property var cells: [first, second, third]

        Rectangle { id: first; anchors.left: parent.left; anchors.leftMargin: 2; implicitWidth: 70 }
        Rectangle { id: second; anchors.left: first.right; anchors.leftMargin: 2; implicitWidth: 70 }
        Rectangle { id: third; anchors.left: second.right; anchors.leftMargin: 2; anchors.right: parent.right
                    anchors.rightMargin: 2; implicitWidth: 70 }
    }

    // Cells side by side and a shown control at the row's end.
    Item {
        id: control

        readonly property var cells: [left, middle, right]

        Rectangle { id: left; anchors.left: parent.left; implicitWidth: 30 }
        Rectangle { id: middle; anchors.left: left.right; anchors.right: right.left; implicitWidth: 30 }
        Rectangle { id: right; anchors.right: end.left; implicitWidth: 30 }
        Rectangle { id: end; anchors.right: parent.right; implicitWidth: 36 }
    }

    // A row of four with 5 px between them, one a fixed part.
    Row {
        id: row

        readonly property var cells: [r1, r2, r3]

        spacing: 5

        Rectangle { id: r1; implicitWidth: 50; height: 4 }
        Rectangle { id: r2; implicitWidth: 50; height: 4 }
        Rectangle { implicitWidth: 12; height: 4 }
        Rectangle { id: r3; implicitWidth: 50; height: 4 }
    }

    ListModel {
        id: ports

        ListElement { port: "COM1"; message: "GGA" }
        ListElement { port: "A_PORT_NAMED_AT_LENGTH"; message: "RMC" }
    }

    Component {
        id: columnSet

        Components.ColumnSet {
            rows: ports
        }
    }

    Component {
        id: list

        Components.ScrollList {
            width: 300
            height: 100
            model: 40
            delegate: Item {
                width: 10
                height: 20
            }
        }
    }

    TestCase {
        name: "TableRules"
        when: windowShown

        function test_besides_data() {
            return [
                { tag: "margins and a hidden control's place", row: marginsAndHidden, besides: 4 + 4 + 40,
                  least: 4 + 90 + 4 + 60 + 40 },
                { tag: "four margins", row: fourMargins, besides: 8, least: 8 + 3 * 70 },
                { tag: "a shown control", row: control, besides: 36, least: 3 * 30 + 36 },
                { tag: "a row's spacing and a fixed part", row: row, besides: 3 * 5 + 12, least: 3 * 5 + 12 + 3 * 50 },
            ]
        }

        function test_besides(data) {
            compare(Least.besides(data.row, data.row.cells), data.besides)
            // The cells count again once measured: the row as a whole.
            compare(Least.of(data.row), data.least)
            compare(Least.besides(data.row, []), data.least)
            compare(Least.besides(null, []), 0)
        }

        function test_rests_data() {
            return [
                { tag: "one rest", columns: [{ share: 0.2 }, { rest: true }], width: 500, spacing: 40,
                  widths: [100, 360] },
                { tag: "two rests share it", columns: [{ share: 0.2 }, { rest: true }, { rest: true }], width: 500,
                  spacing: 40, widths: [100, 180, 180] },
                { tag: "a part with pixels more", columns: [{ rest: true }, { share: 0.3, plus: 6 }], width: 400,
                  spacing: 20, widths: [254, 126] },
                { tag: "proportions", columns: [{ share: 1 }, { share: 1 }, { share: 1 }], width: 308, spacing: 8,
                  widths: [100, 100, 100] },
                // A scroll gutter beside the row comes out of the rest: a
                // share is of the list's whole width.
                { tag: "a gutter beside the row", columns: [{ share: 0.4 }, { rest: true }, { share: 0.34 }],
                  width: 992, whole: 1000, spacing: 8, widths: [400, 244, 340] },
            ]
        }

        function test_rests(data) {
            const set = createTemporaryObject(columnSet, root, { columns: data.columns, width: data.width,
                                                                 whole: data.whole ?? data.width,
                                                                 spacing: data.spacing, rows: null })
            verify(set)
            compare(set.widths.length, data.widths.length)
            for (let i = 0; i < data.widths.length; ++i)
                fuzzyCompare(set.widths[i], data.widths[i], 1e-9)
        }

        function test_spans_data() {
            const font = Qt.font({ family: Qt.application.font.family, bold: true, pointSize: 11 })
            const port = "A_PORT_NAMED_AT_LENGTH"
            return [
                { tag: "no span", spans: [], wider: false },
                { tag: "a span beside a control", font: font, wraps: false, beside: 50, wider: true,
                  least: App.TextMeasure.whole(font, port) + 2 * Least.padding(font) + 50 },
                { tag: "a span that wraps", font: font, wraps: true, beside: 0, wider: true,
                  least: App.TextMeasure.widestRun(font, port) + 2 * Least.padding(font) },
            ]
        }

        function test_spans(data) {
            const columns = [{ role: "message", share: 1 }]
            const plain = createTemporaryObject(columnSet, root, { columns: columns })
            const spans = data.font ? [{ role: "port", font: data.font, wraps: data.wraps, beside: data.beside }]
                                    : data.spans
            const spanning = createTemporaryObject(columnSet, root, { columns: columns, spans: spans })
            tryVerify(() => plain.leastWidth > 0 && spanning.leastWidth > 0)
            if (!data.wider) {
                compare(spanning.leastWidth, plain.leastWidth)
                return
            }
            tryCompare(spanning, "leastWidth", data.least)
            verify(spanning.leastWidth > plain.leastWidth)
            // The span widens the row, not its columns.
            compare(spanning.least, plain.least)
        }

        function test_indicatorOver() {
            const beside = createTemporaryObject(list, root)
            const over = createTemporaryObject(list, root, { indicatorOver: true })
            tryVerify(() => beside.indicatorRoom > 0, 1000, "rows that overfill the list leave the room")
            compare(beside.rowWidth, 300 - beside.indicatorRoom)
            compare(over.indicatorRoom, 0)
            compare(over.rowWidth, 300)
            verify(over.indicatorInside, "it still shows its indicator")
            over.leastRowWidth = 420
            verify(over.sideways)
            compare(over.rowWidth, 420)
        }
    }
}
