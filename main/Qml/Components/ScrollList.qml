import QtQuick
import QtQuick.Controls as Ctrls
import "." as Components

// A list with its scroll indicator beside the rows, not over them: a row takes
// the list's width less the indicator's, so no letter of a row's text runs
// under it. The room stays while the rows all fit and the indicator hides:
// rows that wrap would otherwise decide, by their height, the width that
// makes them wrap.
//
// Rows that need more than the list leaves them keep `leastRowWidth` and the
// list flicks sideways across them. Both signs of scrolling stay in the list
// as its creator sizes it, each where no row can pass under it: the sign
// down in the gutter at the rows' right end, which flicks into sight with
// the last column; the sign across in the room the list keeps below the last
// row, at the list's bottom while the rows leave it room there.
ListView {
    id: control

    // The least width of a row.
    property real leastRowWidth: 0
    // Whether the list is as tall as its rows, for a view around it to scroll:
    // it then keeps no gutter, the view around it showing the sign of it.
    property bool fitsRows: false
    // Whether the indicator stands in the list beside the rows.
    readonly property bool indicatorInside: !fitsRows
    // The room the indicator keeps free of rows.
    readonly property real indicatorRoom: indicatorInside ? indicator.gutter : 0
    // Whether the rows need more than the list leaves them, read from the
    // least widths alone: the rows' own width follows from it.
    readonly property bool sideways: leastRowWidth > width - indicatorRoom + 0.5
    // The width a row of the list takes.
    readonly property real rowWidth: Math.max(width - indicatorRoom, leastRowWidth)
    // The room below the last row that the sign of sideways scrolling takes.
    readonly property real acrossRoom: sideways ? across.gutter : 0

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {
        id: indicator

        // In the content, as high as the view wherever it is flicked.
        parent: control.contentItem
        x: control.originX + control.contentWidth - width
        y: control.contentY
        z: 3
        height: control.height
        visible: control.indicatorInside
    }

    Ctrls.ScrollIndicator.horizontal: Components.ScrollIndicator {
        id: across

        // In the content, as wide as the view wherever it is flicked.
        parent: control.contentItem
        x: control.contentX
        width: control.width
        y: Math.max(control.contentY + control.height - height, control.originY + control.contentHeight)
        z: 3
        visible: control.sideways
    }

    clip: true
    // The gutter stays at the list's right edge: the content reaches that
    // far past the rows, for the last column to flick out from under it.
    contentWidth: sideways ? leastWidth : width
    flickableDirection: sideways ? Flickable.HorizontalAndVerticalFlick : Flickable.VerticalFlick
    bottomMargin: acrossRoom
}
