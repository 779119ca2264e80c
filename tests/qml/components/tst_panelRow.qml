import QtQuick
import QtTest
import "qrc:/main/Qml/Components" as Components

// A page's panels side by side: each column of panels takes its share of the
// row, but never less than the widest least width of its panels that show;
// the row's least width is theirs and its margins, and a row narrower than
// that keeps every column at its least width rather than squeeze one.
Item {
    id: root

    width: 1200
    height: 400

    Component {
        id: panel

        Item {
            property real leastWidth: 0
        }
    }

    Component {
        id: rowComponent

        Components.PanelRow {}
    }

    TestCase {
        name: "PanelRow"
        when: windowShown

        function makePanel(least, shown) {
            return createTemporaryObject(panel, root, { leastWidth: least, visible: shown ?? true })
        }

        // Each column: a panel's least width, or a list of those of the
        // panels set one above another (null: a panel that is hidden);
        // `empty` a column the page leaves empty.
        function test_columnsKeepTheirLeastWidths_data() {
            return [
                { tag: "every panel fits its share", width: 960, spacing: 60, shares: [1, 1, 1],
                  columns: [100, [120, 80], 90], widths: [300, 300, 300], least: 370 },
                { tag: "shares in pixels keep their pixels", width: 1000, spacing: 20, shares: [280, 360, 340],
                  columns: [200, 300, 100], widths: [280, 360, 340], least: 620 },
                { tag: "a panel wider than its share takes its least, the others share the rest",
                  width: 960, spacing: 60, shares: [1, 1, 1], columns: [500, 10, 10], widths: [500, 200, 200],
                  least: 580 },
                { tag: "the widest of a column's panels counts", width: 960, spacing: 60, shares: [1, 1, 1],
                  columns: [[10, 420], 10, 10], widths: [420, 240, 240], least: 500 },
                { tag: "a hidden panel needs no room", width: 960, spacing: 60, shares: [1, 1, 1],
                  columns: [[100, null], 100, 100], widths: [300, 300, 300], least: 360 },
                { tag: "room the page leaves empty", width: 960, spacing: 60, shares: [1, 1, 1],
                  columns: [400, 100, "empty"], widths: [400, 250, 250], least: 560 },
                { tag: "a row narrower than its least width keeps it", width: 500, spacing: 40, shares: [1, 1, 1],
                  columns: [300, 200, 100], widths: [300, 200, 100], least: 640 },
            ]
        }

        function test_columnsKeepTheirLeastWidths(data) {
            const hidden = 1e6
            const made = data.columns.map(column => column === "empty" ? null
                : Array.isArray(column) ? column.map(least => least === null ? makePanel(hidden, false)
                                                                              : makePanel(least))
                : makePanel(column))
            const row = createTemporaryObject(rowComponent, root, { panels: made, shares: data.shares,
                                                                    width: data.width, spacing: data.spacing })
            verify(row)
            compare(row.leastWidth, data.least)
            compare(row.widths.length, data.columns.length)
            data.widths.forEach((width, i) => fuzzyCompare(row.widths[i], width, 1e-9))
            // Every column holds its panels' least widths whole.
            row.widths.forEach((width, i) => verify(width >= row.least[i] - 1e-9, width + " holds " + row.least[i]))
            const sum = row.widths.reduce((a, b) => a + b, data.spacing)
            fuzzyCompare(sum, Math.max(data.width, data.least), 1e-9)
        }

        // A panel that comes to need more, or shows, widens its column at once.
        function test_followsItsPanels() {
            const [a, b] = [makePanel(100), makePanel(100)]
            const below = makePanel(50, false)
            const row = createTemporaryObject(rowComponent, root, { panels: [[a, below], b], width: 820,
                                                                    spacing: 20 })
            compare(row.widths, [400, 400])
            a.leastWidth = 600
            compare(row.leastWidth, 720)
            compare(row.widths, [600, 200])
            below.leastWidth = 700
            compare(row.widths, [600, 200])
            below.visible = true
            compare(row.leastWidth, 820)
            compare(row.widths, [700, 100])
            a.leastWidth = 10
            below.visible = false
            compare(row.widths, [400, 400])
        }
    }
}
