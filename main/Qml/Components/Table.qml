import QtQuick
import "." as Components
import "Least.js" as Least

// A table: a list whose header and rows are laid on a column set. Its columns
// share the rows' width; where that is less than their least width, the rows
// keep it and the list flicks sideways across them, and no column is
// squeezed.
Components.ScrollList {
    id: control

    // The table's columns (a `Components.ColumnSet`); the table gives it the
    // rows' width to share.
    property var columns: null
    // The header whose titles the columns are measured by: the list's own,
    // or one that stays above the list.
    property Item heading: headerItem
    // Whether the panel around the table takes its least width. A table as
    // tall as its rows stands in a section of a panel and scrolls sideways
    // itself: a drill-down's wide table would otherwise widen the whole page.
    property bool widensPanel: !fitsRows
    // The least width that shows every column whole beside the indicator.
    readonly property real leastWidth: leastRowWidth + gutterWidth

    // The rows' width follows the least widths alone, never the header's or
    // the rows' laid-out widths: the list sets its content's width itself.
    leastRowWidth: columns ? columns.leastWidth : 0
    implicitHeight: fitsRows ? contentHeight : 0
    // A table as tall as its rows leaves the drags to the view around it
    // but while it scrolls sideways.
    interactive: !fitsRows || sideways

    Binding {
        when: control.columns !== null
        target: control.columns
        property: "width"
        value: control.rowWidth
    }

    // A share is of the list's whole width: a gutter the indicator keeps
    // beside the rows comes out of the columns that take what is left.
    Binding {
        when: control.columns !== null
        target: control.columns
        property: "whole"
        value: control.rowWidth + control.indicatorRoom
    }

    // A header that names the cells its columns give widths to (`cells`)
    // tells the room of a row that is no column's: the margins along its
    // anchors and what else stands on its line, as the rows repeat it.
    Binding {
        when: control.columns !== null && control.heading?.cells !== undefined
        target: control.columns
        property: "spacing"
        value: Least.besides(control.heading, control.heading?.cells ?? [])
    }

    // The titles are measured as the header shows them.
    Binding {
        when: control.columns !== null
        target: control.columns
        property: "titles"
        value: control.heading?.titles ?? []
    }

    Binding {
        when: control.columns !== null
        target: control.columns
        property: "titlesBeside"
        value: control.heading?.besides ?? []
    }
}
