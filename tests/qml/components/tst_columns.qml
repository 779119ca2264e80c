pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import QtQuick.Controls as Ctrls
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/Text" as Text
import main as App
import "qrc:/main/Qml/Components/Least.js" as Least

// The shared table: its columns share its width, but a column whose share is
// narrower than its widest word or its title takes that width, and a table
// narrower than its columns' least widths keeps them and scrolls sideways.
// "GLONASS" and "2027-06-30" are never cut or broken, whatever the shares.
Item {
    id: root

    width: 600
    height: 400

    ListModel {
        id: options

        ListElement { name: "GLONASS L1/L2/L3"; date: "2027-06-30" }
        ListElement { name: "RTK"; date: "2026-01-01" }
    }

    ListModel {
        id: files

        ListElement { name: "VR_20261215_0802.vmr"; date: "2026-12-15 08:02" }
        ListElement { name: "VR_1.vmr"; date: "2026-01-01 00:00" }
    }

    // Columns whose values are drawn larger where the row has room: a name
    // that gets smaller where it has not, and a date that gets smaller and
    // then goes on two lines.
    Component {
        id: shortColumns

        Components.ColumnSet {
            readonly property font large: Qt.font({ family: Qt.application.font.family, bold: true, pointSize: 16 })
            readonly property font small: Qt.font({ family: Qt.application.font.family, bold: true, pointSize: 10 })

            rows: files
            spacing: 8
            columns: [{ role: "name", share: 1, font: large, shortFont: small },
                      { role: "date", share: 1, font: large, shortFont: small, shortWraps: true }]
        }
    }

    Component {
        id: table

        Components.Table {
            id: made

            required property var shares
            property string titleName: "Name"
            property string titleDate: "Date"

            height: 200
            model: options
            columns: Components.ColumnSet {
                rows: options
                columns: [{ title: made.titleName, role: "name", share: made.shares[0], wraps: true },
                          { title: made.titleDate, role: "date", share: made.shares[1] }]
            }

            header: Row {
                Text.ColumnTitle {
                    width: made.columns.widths[0]
                    text: made.titleName
                }

                Text.ColumnTitle {
                    width: made.columns.widths[1]
                    text: made.titleDate
                }
            }

            delegate: Row {
                id: row

                required property string name
                required property string date

                height: 40

                Text.Cell {
                    anchors.verticalCenter: undefined
                    width: made.columns.widths[0]
                    height: parent.height
                    text: row.name
                }

                Text.Cell {
                    anchors.verticalCenter: undefined
                    width: made.columns.widths[1]
                    height: parent.height
                    text: row.date
                }
            }
        }
    }

    TestCase {
        name: "Columns"
        when: windowShown

        // The texts of the table's header and rows.
        function texts(item) {
            const found = []
            for (const child of item.children) {
                if (child.lineCount !== undefined && child.text !== "")
                    found.push(child)
                found.push(...texts(child))
            }
            return found
        }

        function verifyWhole(made) {
            const cells = texts(made.contentItem).concat(texts(made.headerItem))
            verify(cells.length >= 6, cells.length + " texts")
            for (const cell of cells) {
                verify(!cell.truncated, cell.text + " cut short")
                // A single word on a second line was broken inside it.
                const words = cell.text.split(" ").length
                verify(cell.lineCount <= words, cell.text + " broken: " + cell.lineCount + " lines")
                verify(cell.contentWidth <= cell.width - cell.leftPadding - cell.rightPadding + 0.5,
                       cell.text + " wider than its column")
            }
        }

        function test_aColumnKeepsItsWidestWordWhole_data() {
            return [
                { tag: "shares that hold every word", width: 400, shares: [1, 1], shared: true },
                { tag: "a date's share narrower than the date", width: 190, shares: [4, 1], shared: false },
                { tag: "a name's share narrower than its widest word", width: 200, shares: [1, 6], shared: false },
            ]
        }

        function test_aColumnKeepsItsWidestWordWhole(data) {
            const made = createTemporaryObject(table, root, { width: data.width, shares: data.shares })
            verify(made)
            const widths = made.columns.widths
            tryVerify(() => made.columns.least[1] > 0)
            verify(!made.sideways)
            fuzzyCompare(widths[0] + widths[1], made.rowWidth, 0.01)
            widths.forEach((w, i) => verify(w >= made.columns.least[i] - 1e-9, w + " holds " + made.columns.least[i]))
            verifyWhole(made)
            // Where every word fits its share, the shares stand as they are.
            const equal = made.rowWidth * data.shares[0] / (data.shares[0] + data.shares[1])
            compare(Math.abs(made.columns.widths[0] - equal) < 0.01, data.shared)
        }

        // A column's least width comes from its title where that is wider
        // than its values, measured at the smallest size a title takes.
        function test_aTitleWiderThanItsValues() {
            const title = "Authorization"
            const made = createTemporaryObject(table, root, { width: 160, shares: [1, 1], titleDate: title })
            verify(made)
            tryVerify(() => made.columns.least[1] > 0)
            const set = made.columns
            const titleLeast = App.TextMeasure.widestRun(set.smallestTitleFont, title) + 2 * set.titlePadding
            const dateLeast = App.TextMeasure.advance(set.font, "2027-06-30") + 2 * set.padding
            verify(titleLeast > dateLeast, "the title is the wider")
            fuzzyCompare(set.least[1], titleLeast, 0.01)
            verify(set.widths[1] >= titleLeast - 1e-9)
            // The title shows whole, at a size no smaller than the smallest.
            const heading = texts(made.headerItem).find(t => t.text === title)
            verify(heading)
            verify(!heading.truncated)
            compare(heading.lineCount, 1)
            verify(heading.fontInfo.pointSize >= Least.smallestSize(mainModel.collection.style) - 0.01)
        }

        // A table narrower than its columns' least widths keeps them and
        // scrolls sideways; one as wide as them does not.
        function test_aNarrowTableScrolls_data() {
            return [{ tag: "narrower than its columns", narrower: true },
                    { tag: "as wide as its columns", narrower: false },
                    { tag: "a rounding narrower than its columns", narrower: false, short: 0.3 }]
        }

        function test_aNarrowTableScrolls(data) {
            const made = createTemporaryObject(table, root, { width: 400, shares: [1, 1] })
            verify(made)
            tryVerify(() => made.columns.least[1] > 0)
            const least = made.leastWidth
            made.width = data.narrower ? least / 2 : least - (data.short ?? 0)
            compare(made.sideways, data.narrower)
            // The sign of a sideways scroll shows only where the rows scroll
            // sideways, as they leave room below them for it only then.
            compare(made.Ctrls.ScrollIndicator.horizontal.contentItem.visible, data.narrower)
            // The least width keeps room for the list's scroll indicator: the
            // columns share no more than that beside their least widths.
            const spare = made.leastWidth - made.columns.leastWidth
            made.columns.widths.forEach((w, i) => {
                verify(w >= made.columns.least[i] - 1e-9, w + " holds " + made.columns.least[i])
                verify(w <= made.columns.least[i] + spare + 1e-9, w + " squeezes none")
            })
            // Rows that scroll sideways reach their least width, and past it
            // the indicator's gutter where they overfill the list too.
            fuzzyCompare(made.contentWidth, data.narrower ? made.leastRowWidth + made.indicatorRoom : made.width, 0.01)
            // The columns fill the rows; a table a rounding short of its
            // least width keeps them at theirs, no more than that rounding
            // into the room its rows leave the indicator.
            fuzzyCompare(made.columns.widths.reduce((a, b) => a + b),
                         Math.max(made.rowWidth, made.columns.leastWidth), 0.01)
            verify(made.rowWidth > made.columns.leastWidth - 0.5, made.rowWidth + " against " + made.columns.leastWidth)
            verifyWhole(made)
            const start = made.contentX
            made.flick(-4000, 0)
            tryVerify(() => !made.moving)
            if (data.narrower)
                fuzzyCompare(made.contentX, made.contentWidth - made.width, 0.5)
            else
                compare(made.contentX, start)
        }

        // Where the row is too short for the columns in their larger type,
        // they are measured in the smaller one, and where it is too short even
        // then, a date by its widest word; the table's least width is the last.
        function test_aShortRowMeasuresInTheSmallerType_data() {
            return [
                { tag: "room for the larger type", room: 0, form: 0 },
                { tag: "room for the smaller type", room: 1, form: 1 },
                { tag: "room for the date on two lines", room: 2, form: 2 },
                { tag: "narrower than that", room: 3, form: 2 },
            ]
        }

        function test_aShortRowMeasuresInTheSmallerType(data) {
            const set = createTemporaryObject(shortColumns, root)
            verify(set)
            tryVerify(() => set.count === 2 && set.least[0] > 0)
            const whole = (font, text) => Math.ceil(App.TextMeasure.advance(font, text)) + 1 + 2 * set.padding
            const word = (font, text) => App.TextMeasure.widestRun(font, text) + 2 * set.padding
            const forms = [[whole(set.large, "VR_20261215_0802.vmr"), whole(set.large, "2026-12-15 08:02")],
                           [whole(set.small, "VR_20261215_0802.vmr"), whole(set.small, "2026-12-15 08:02")],
                           [whole(set.small, "VR_20261215_0802.vmr"), word(set.small, "2026-12-15")]]
            const rows = forms.map(form => form[0] + form[1] + set.spacing)
            verify(rows[0] > rows[1] && rows[1] > rows[2], rows.join(" > "))
            set.width = data.room < 3 ? rows[data.room] + 1 : rows[2] - 20
            fuzzyCompare(set.least[0], forms[data.form][0], 0.01)
            fuzzyCompare(set.least[1], forms[data.form][1], 0.01)
            fuzzyCompare(set.leastWidth, rows[2], 0.01)
            set.widths.forEach((w, i) => verify(w >= set.least[i] - 1e-9, w + " holds " + set.least[i]))
        }
    }
}
