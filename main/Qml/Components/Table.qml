pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Ctrls
import "." as Components

// A table: its header and its rows laid on a column set. Its columns share
// the rows' width; where that is less than their least width, the rows keep
// it and scroll sideways, the sign of it below them and the list's own beside
// them, and no column is squeezed.
Flickable {
    id: control

    // The table's columns (a `Components.ColumnSet`); the table gives it the
    // rows' width to share.
    required property var columns
    property var model
    property Component delegate
    // A header that scrolls away with the rows.
    property Component header
    // A header that stays above the rows.
    property alias heading: heading.sourceComponent
    // The list of the rows where a table has one of its own (a
    // `Components.ScrollList`); by default one of `model`, `delegate` and
    // `header`.
    property Component view: Components.ScrollList {
        model: control.model
        delegate: control.delegate
        header: control.header
        indicatorInside: !control.fitsRows
        interactive: !control.fitsRows
    }
    // Whether the table is as tall as its rows, for a view around it to
    // scroll, rather than scrolling them itself.
    property bool fitsRows: false
    // Whether the panel around the table takes its least width. A table as
    // tall as its rows stands in a section of a panel and scrolls sideways
    // itself: a drill-down's wide table would otherwise widen the whole page.
    property bool widensPanel: !fitsRows
    readonly property ListView list: rows.item
    readonly property int count: list ? list.count : 0
    // The width of a row.
    readonly property real rowWidth: list ? list.rowWidth : width
    // The least width that shows every column whole, with room for the
    // list's scroll indicator.
    readonly property real leastWidth: columns.leastWidth + (list && list.indicatorInside
                                                             ? list.Ctrls.ScrollIndicator.vertical.width : 0)
    readonly property bool sideways: leastWidth > width + 0.5

    // The row item of the model's `index`, where the list has made it.
    function itemAtIndex(index: int): Item {
        return list ? list.itemAtIndex(index) : null
    }

    implicitHeight: fitsRows && list ? heading.height + list.contentHeight + (sideways ? across.height : 0) : 0
    clip: true
    contentWidth: sideways ? leastWidth : width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: sideways

    Ctrls.ScrollIndicator.horizontal: Components.ScrollIndicator {
        id: across
    }

    Binding {
        target: control.columns
        property: "width"
        value: control.rowWidth
    }

    // The titles are measured as the header shows them.
    readonly property Item headerItem: heading.item ?? list?.headerItem ?? null

    Binding {
        target: control.columns
        property: "titles"
        value: control.headerItem?.titles ?? []
    }

    Binding {
        target: control.columns
        property: "titlesBeside"
        value: control.headerItem?.besides ?? []
    }

    // As tall as its header, which keeps its own height.
    Loader {
        id: heading

        width: control.rowWidth
    }

    Loader {
        id: rows

        anchors.top: heading.bottom
        width: control.contentWidth
        // The last row stands clear of the sideways indicator.
        height: control.height - heading.height - (control.sideways ? across.height : 0)
        sourceComponent: control.view
    }
}
