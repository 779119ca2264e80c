pragma ComponentBehavior: Bound
import QtQuick
import main as App
import "Columns.js" as Columns
import "Least.js" as Least
import "Text" as Text

// The columns of a table, not drawn: how wide each must be to show its title
// and its values whole, and how a row's width is shared among them.
//
// A column's least width is the widest word of its title at the smallest text
// size, or the widest of its values (of a value that may wrap between words,
// its widest word) in the type the rows draw them in, whichever is wider, each
// with its padding on either side, and whatever stands beside its text. The columns
// share `width`, less `spacing`, in proportion to their shares; one whose
// share is narrower than its least width takes that width and the others share
// the rest. Where even the least widths do not fit, every column keeps its
// least width and the row is `leastWidth` wide: the table scrolls sideways.
Instantiator {
    id: control

    // Each column is an object of these keys, all but `share` optional:
    //   title        the header's text
    //   role         the rows' role the column shows
    //   share        its part of the row: a proportion, or, where a column
    //                is a `rest` and takes what the others leave (shared
    //                equally where more than one is), a part of `whole`,
    //                with `plus` pixels more
    //   wraps        a value may go on two lines between its words
    //   cut          a value is cut short where it does not fit, as its page
    //                asks: its values never widen the column
    //   font         the type its values are drawn in, where not the rows' usual
    //   titleFixed   its title keeps its usual size rather than get smaller
    //   titleFont    the type of a title drawn in a size of its own, kept,
    //                with its padding in that type
    //   titleWhole   its title stays on one line (a title that gets smaller
    //                to fit does not heed its padding in the fit)
    //   values       texts it shows that are not the rows' (a list's choices)
    //   beside, titleBeside  the width of what stands beside a value and
    //                beside the title (an arrow)
    //   padded       false where its values keep no padding, their cells
    //                standing apart by margins of the row's own
    //   shortFont    where the row is too short for the columns so, the
    //                smaller type it is measured in (a selected row's larger
    //                text gets smaller)
    //   shortWraps   where it is too short even then, measured by its widest word
    required property var columns
    // The rows whose values the columns show.
    property var rows: null
    // The titles as the table's header shows them, where it shows them: they
    // stand before the columns' own.
    property var titles: []
    // What stands beside each title in the header (a sort arrow), where it does.
    property var titlesBeside: []
    // Texts of the rows that span the whole row rather than stand in a
    // column (a section's title): objects of the keys `role`, `font`, `wraps`
    // and `beside` as a column's. The row is never narrower than any of them.
    property var spans: []
    // The width of a row.
    property real width: 0
    // The width a column's share is of: the row's, or more where the row
    // leaves a part of its list to something beside it (a scroll gutter).
    // The columns that take what the others leave give that part up.
    property real whole: width
    // The room between two columns of a row, where they stand apart: part
    // of the space their texts keep between them.
    property real gap: 0
    // The part of a row that is no column's: the margins around and between
    // the columns, a control at the row's end.
    property real spacing: 0
    readonly property var modelSize: mainModel.collection.style.size
    // The rows' usual type, the titles' and the titles' at their smallest.
    readonly property font font: Qt.font({ family: Qt.application.font.family, pointSize: modelSize.text.label })
    readonly property font titleFont: Qt.font({ family: font.family, bold: true, pointSize: font.pointSize })
    readonly property font smallestTitleFont: Least.smallest(titleFont, mainModel.collection.style)
    // The rows' type at the smallest size, of a value that gets smaller
    // rather than break where its column is narrow.
    readonly property font smallestFont: Least.smallest(font, mainModel.collection.style)
    // How far a value, and a title in the titles' usual type, keeps from
    // either edge of its column.
    readonly property real padding: Least.padding(font, gap)
    readonly property real titlePadding: Least.padding(titleFont, gap)
    // The least widths of the columns as declared, then short and shorter
    // where they say how: the first whose row fits `width`, or the last.
    readonly property var leastForms: columns.some(column => column.shortFont !== undefined || column.shortWraps)
                                      ? [0, 1, 2].map(form => leastIn(form)) : Array(3).fill(leastIn(0))
    readonly property var least: leastForms.find(form => form.reduce((sum, width) => sum + width, spacing) <= width)
                                 ?? leastForms[2]
    readonly property real leastWidth: Math.max(leastForms[2].reduce((sum, width) => sum + width, spacing),
                                                ...spansLeast)
    // The least width of each spanning text, measured as a column's value.
    readonly property var spansLeast: {
        const measured = count
        return spans.map((span, i) => {
            const values = columns.length + i < measured ? objectAt(columns.length + i) : null
            const widest = !values ? 0 : span.wraps ? values.widestWord : values.widest
            return widest + 2 * Least.padding(span.font ?? font, gap) + (span.beside ?? 0)
        })
    }

    function leastIn(form: int): var {
        const measured = count
        return columns.map((column, i) => {
            const values = i < measured ? objectAt(i) : null
            const smaller = form > 0 && column.shortFont !== undefined
            const wraps = column.wraps || form > 1 && column.shortWraps
            const font = smaller ? column.shortFont : column.font ?? control.font
            const listed = (column.values ?? []).map(text => wraps ? App.TextMeasure.widestRun(font, text)
                                                                   : App.TextMeasure.whole(font, text))
            const widest = !values ? 0 : smaller ? (wraps ? values.plainWidestWord : values.plainWidest)
                                               : (wraps ? values.widestWord : values.widest)
            const value = Math.max(widest, ...listed)
            const titleText = titles[i] ?? column.title ?? ""
            const titleType = column.titleFont ?? (column.titleFixed ? titleFont : smallestTitleFont)
            const title = column.titleWhole ? App.TextMeasure.whole(titleType, titleText)
                                            : App.TextMeasure.widestRun(titleType, titleText)
            const titleRoom = column.titleFont ? Least.padding(column.titleFont, gap) : titlePadding
            return Math.max(title + 2 * titleRoom + (titlesBeside[i] ?? column.titleBeside ?? 0),
                            value + ((column.padded ?? true) ? 2 * padding : 0) + (column.beside ?? 0))
        })
    }
    // The room the columns share.
    readonly property real room: width - spacing
    // The columns' shares of the row, before their least widths are heeded.
    readonly property var shares: {
        if (!columns.some(column => column.rest))
            return columns.map(column => column.share)
        const parts = columns.map(column => column.rest ? 0 : column.share * whole + (column.plus ?? 0))
        const rests = columns.filter(column => column.rest).length
        const rest = Math.max(0, parts.reduce((left, part) => left - part, room)) / rests
        return columns.map((column, i) => column.rest ? rest : parts[i])
    }
    readonly property var widths: Columns.share(room, shares, least)

    model: columns.concat(spans)
    delegate: Text.Widest {
        required property var modelData

        // A column without a role shows no values of the rows; one that
        // cuts them is not widened by them.
        model: modelData.role && !modelData.cut ? control.rows : null
        role: modelData.role ?? ""
        font: modelData.font ?? control.font
        plainFont: modelData.shortFont ?? font
    }
}
