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
        id: pageComponent

        Item {
            height: 400
        }
    }

    Component {
        id: rowComponent

        Components.PanelRow {}
    }

    TestCase {
        name: "PanelRow"
        when: windowShown

        function makePanel(least, shown, into) {
            return createTemporaryObject(panel, into ?? root, { leastWidth: least, visible: shown ?? true })
        }

        // A page of `width` whose columns of panels stand `gap` apart, each
        // panel of a column anchored on the first of the column before.
        function makePage(columns, width, gap) {
            const page = createTemporaryObject(pageComponent, root, { width: width })
            let before = null
            const made = columns.map(column => {
                if (column === "empty")
                    return null
                const panels = (Array.isArray(column) ? column : [column]).map(
                    least => least === null ? makePanel(1e6, false, page) : makePanel(least, true, page))
                for (const made of panels) {
                    made.anchors.left = before ? before.right : page.left
                    made.anchors.leftMargin = before ? gap : 0
                }
                before = panels[0]
                return Array.isArray(column) ? panels : panels[0]
            })
            return { page: page, panels: made }
        }

        // Each column: a panel's least width, or a list of those of the
        // panels set one above another (null: a panel that is hidden);
        // `empty` a column the page leaves empty. `spacing` is what the
        // anchors' margins add up to.
        function test_columnsKeepTheirLeastWidths_data() {
            return [
                { tag: "every panel fits its share", width: 960, gap: 30, spacing: 60, shares: [1, 1, 1],
                  columns: [100, [120, 80], 90], widths: [300, 300, 300], least: 370 },
                { tag: "shares in pixels keep their pixels", width: 1000, gap: 10, spacing: 20, shares: [280, 360, 340],
                  columns: [200, 300, 100], widths: [280, 360, 340], least: 620 },
                { tag: "a panel wider than its share takes its least, the others share the rest",
                  width: 960, gap: 30, spacing: 60, shares: [1, 1, 1], columns: [500, 10, 10], widths: [500, 200, 200],
                  least: 580 },
                { tag: "the widest of a column's panels counts", width: 960, gap: 30, spacing: 60, shares: [1, 1, 1],
                  columns: [[10, 420], 10, 10], widths: [420, 240, 240], least: 500 },
                { tag: "a hidden panel needs no room", width: 960, gap: 30, spacing: 60, shares: [1, 1, 1],
                  columns: [[100, null], 100, 100], widths: [300, 300, 300], least: 360 },
                { tag: "room the page leaves empty keeps the gap", width: 960, gap: 30, spacing: 60, shares: [1, 1, 1],
                  columns: [400, 100, "empty"], widths: [400, 250, 250], least: 560 },
                { tag: "a row narrower than its least width keeps it", width: 500, gap: 20, spacing: 40,
                  shares: [1, 1, 1], columns: [300, 200, 100], widths: [300, 200, 100], least: 640 },
            ]
        }

        function test_columnsKeepTheirLeastWidths(data) {
            const { page, panels } = makePage(data.columns, data.width, data.gap)
            const row = createTemporaryObject(rowComponent, root, { panels: panels, shares: data.shares })
            verify(row)
            compare(row.page, page, "the panels' page")
            compare(row.width, data.width, "as wide as its page")
            compare(row.spacing, data.spacing)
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
            const { page, panels } = makePage([[100, null], 100], 820, 20)
            const [[a, below], b] = panels
            below.leastWidth = 50
            const row = createTemporaryObject(rowComponent, root, { panels: panels })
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
