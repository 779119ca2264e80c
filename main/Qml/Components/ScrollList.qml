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
// list flicks sideways across them. Its signs of scrolling then stand outside
// it, beside and below the rows, never over them: a list anchored to fill its
// holder leaves them its margins. A list as tall as its rows (a view around
// it scrolls them) has no sign beside, and keeps the one below inside it,
// under its last row.
ListView {
    id: control

    // The least width of a row.
    property real leastRowWidth: 0
    // Whether the list is as tall as its rows, for a view around it to scroll.
    property bool fitsRows: false
    // Whether the rows scroll sideways: told, for a list that fills its
    // holder, from the holder's width, not the list's, which leaves the
    // signs beside it their room.
    readonly property real frameWidth: !fitsRows && parent && anchors.fill === parent ? parent.width : width
    readonly property bool sideways: leastRowWidth > frameWidth - (fitsRows ? 0 : down.width) + 0.5
    // Whether the indicator stands in the list: a list whose rows scroll
    // sideways shows its own beside it instead.
    property bool indicatorInside: !sideways && !fitsRows
    // The room the indicator keeps free of rows.
    readonly property real indicatorRoom: indicatorInside ? indicator.gutter : 0
    // The width a row of the list takes.
    readonly property real rowWidth: Math.max(width - indicatorRoom, leastRowWidth)
    // The least width that shows a row whole beside the list's sign of
    // scrolling down.
    readonly property real leastWidth: leastRowWidth + (fitsRows ? 0 : down.width)
    // The room below the rows that the sign of sideways scrolling takes.
    readonly property real acrossRoom: sideways ? across.height : 0
    // The signs of scrolling sideways and down while the rows scroll sideways.
    readonly property alias indicatorAcross: across
    readonly property alias indicatorDown: down

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {
        id: indicator

        visible: control.indicatorInside
    }

    clip: true
    // Read from the least widths alone: the rows' own width follows the
    // indicator's gutter, which follows the content.
    contentWidth: Math.max(width, leastRowWidth)
    flickableDirection: sideways ? Flickable.HorizontalAndVerticalFlick : Flickable.VerticalFlick
    anchors.bottomMargin: sideways && !fitsRows ? across.height : 0
    anchors.rightMargin: sideways && !fitsRows ? down.width : 0
    bottomMargin: fitsRows ? acrossRoom : 0

    // The signs stand out of the list's clip, in its holder. They show no
    // text and ask no width: the walk that measures the page stops here and
    // never reads their showing, which follows the page's width.
    Item {
        readonly property real leastWidth: 0

        parent: control.fitsRows ? control : control.parent
        anchors.fill: parent

        Components.ScrollIndicator {
            id: across

            x: control.fitsRows ? 0 : control.x
            y: control.fitsRows ? control.height - height : control.y + control.height
            width: control.width
            orientation: Qt.Horizontal
            size: control.visibleArea.widthRatio
            position: control.visibleArea.xPosition
            active: control.movingHorizontally
            visible: control.sideways
        }

        Components.ScrollIndicator {
            id: down

            x: control.x + control.width
            y: control.y
            height: control.height
            orientation: Qt.Vertical
            size: control.visibleArea.heightRatio
            position: control.visibleArea.yPosition
            active: control.movingVertically
            visible: control.sideways && !control.fitsRows
        }
    }
}
