import QtQuick
import QtQuick.Controls as Ctrls
import "." as Components

// A list with its scroll indicator beside the rows, not over them: while the
// rows run out of sight, a row takes the list's width less the indicator's,
// so no letter of a row's text runs under it; while they all fit, a row is
// as wide as the list.
//
// Rows that need more than the list leaves them keep `leastRowWidth` and the
// list flicks sideways across them. Both signs of scrolling stand at the
// list's edges as its creator sizes it, in sight wherever it is flicked, and
// no row passes under either: the rows are drawn in the list less the gutter
// of a sign shown down its right edge and less the room of the sign across
// its bottom; the content reaches past the last column and below the last
// row by as much, for each to flick out from under its sign.
ListView {
    id: control

    // The least width of a row.
    property real leastRowWidth: 0
    // Whether the list is as tall as its rows, for a view around it to scroll:
    // it then keeps no gutter, the view around it showing the sign of it.
    property bool fitsRows: false
    // Whether the indicator stands in the list beside the rows.
    readonly property bool indicatorInside: !fitsRows
    // Whether the indicator passes over the rows' right edge rather than
    // keep a gutter beside them: for rows whose last column keeps clear of
    // the edge by its own margin or ends in a control (a switch).
    property bool indicatorOver: false
    // The room the indicator keeps free of rows while they scroll: a least
    // width counts it whether they scroll or not, as how far they reach
    // follows from the width the least width sets.
    readonly property real gutterWidth: indicatorInside && !indicatorOver ? indicator.gutter : 0
    // Whether the rows leave the indicator its gutter. Taken while the rows,
    // at the list's full width, run out of sight; narrower, they only grow
    // taller, so the gutter stays. Given up only when the narrower rows fit,
    // as they then fit at the full width too. So the gutter never undoes the
    // choice that made it, and the layout settles.
    property bool gutterKept: false
    // The room the indicator keeps free of rows now.
    readonly property real indicatorRoom: gutterKept ? gutterWidth : 0
    // Whether the rows need more than the list leaves them, read from the
    // least widths alone: the rows' own width follows from it.
    readonly property bool sideways: leastRowWidth > width - indicatorRoom + 0.5
    // The width a row of the list takes.
    readonly property real rowWidth: Math.max(width - indicatorRoom, leastRowWidth)
    // The room below the last row that the sign of sideways scrolling takes.
    readonly property real acrossRoom: sideways ? across.gutter : 0

    // The part of the list the rows are drawn in: the list's content stands
    // in it. Rows as wide as the list leaves them end short of the gutter
    // themselves; rows wider than that are cut at the gutter while the sign
    // down shows in it (where it does not, as the list is laid out, the rows
    // keep the gutter's pixels too) and above the sign across.
    readonly property Item rowsArea: Item {
        parent: control
        width: control.width - (control.sideways && indicator.contentItem.visible ? control.indicatorRoom : 0)
        height: control.height - control.acrossRoom
        clip: control.sideways
    }

    // The signs stand over the rows' area, each at its edge of the list.
    readonly property Item signs: Item {
        parent: control
        width: control.width
        height: control.height
        z: 3
    }

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {
        id: indicator

        parent: control.signs
        x: control.signs.width - width
        height: control.signs.height - control.acrossRoom
        visible: control.indicatorInside
    }

    Ctrls.ScrollIndicator.horizontal: Components.ScrollIndicator {
        id: across

        parent: control.signs
        y: control.signs.height - height
        width: control.signs.width
        visible: control.sideways
    }

    Binding {
        target: control.contentItem
        property: "parent"
        value: control.rowsArea
    }

    // The gutter is chosen after the rows have laid out, never while their
    // height is being set: the gutter narrows the rows, and their new height
    // would feed back into the choice.
    function settleGutter() {
        gutterKept = contentHeight > height + 0.5
    }

    onContentHeightChanged: Qt.callLater(settleGutter)
    onHeightChanged: Qt.callLater(settleGutter)

    clip: true
    contentWidth: sideways ? leastRowWidth + indicatorRoom : width
    flickableDirection: sideways ? Flickable.HorizontalAndVerticalFlick : Flickable.VerticalFlick
    // The room below the last row is content: the list is as long as its
    // rows and that room, and scrolls as far wherever the rows reach it.
    footer: Item {
        width: 1
        height: control.acrossRoom
    }
}
