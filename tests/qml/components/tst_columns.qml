import QtQuick
import QtTest

// The columns of a table share its width, but a column whose share is
// narrower than its widest word takes that word's width: "GLONASS" and
// "2027-06-30" are never cut or broken, whatever the shares.
Item {
    id: root

    width: 600
    height: 400

    ListModel {
        id: options

        ListElement { name: "GLONASS L1/L2/L3"; date: "2027-06-30" }
        ListElement { name: "RTK"; date: "2026-01-01" }
    }

    Component {
        id: table

        Table {
            model: options
        }
    }

    TestCase {
        name: "Columns"
        when: windowShown

        function cellTexts(table) {
            const cells = []
            for (let i = 0; i < table.children.length; ++i) {
                const row = table.children[i]
                if (row.name !== undefined)
                    cells.push(...row.children)
            }
            return cells
        }

        function test_aColumnKeepsItsWidestWordWhole_data() {
            return [
                { tag: "shares that hold every word", width: 400, weights: [1, 1], shared: true },
                { tag: "a date's share narrower than the date", width: 160, weights: [3, 1], shared: false },
                { tag: "a name's share narrower than its widest word", width: 170, weights: [1, 6], shared: false },
            ]
        }

        function test_aColumnKeepsItsWidestWordWhole(data) {
            const made = createTemporaryObject(table, root, { width: data.width, weights: data.weights })
            verify(made)
            const cells = cellTexts(made)
            compare(cells.length, 4)
            tryVerify(() => made.widths[0] > 0 && made.widths[1] > 0)
            fuzzyCompare(made.widths[0] + made.widths[1], data.width, 0.01)
            for (const cell of cells) {
                verify(!cell.truncated, cell.text + " cut short")
                // A single word on a second line was broken inside it.
                const words = cell.text.split(" ").length
                verify(cell.lineCount <= words, cell.text + " broken: " + cell.lineCount + " lines")
                verify(cell.contentWidth <= cell.width + 0.5, cell.text + " wider than its column")
            }
            // Where every word fits its share, the shares stand as they are.
            const equal = data.width * data.weights[0] / (data.weights[0] + data.weights[1])
            compare(Math.abs(made.widths[0] - equal) < 0.01, data.shared)
        }
    }
}
