import QtQuick
import "Columns.js" as Columns

// The panels of a page side by side, not drawn: how wide each column of
// panels is, and the least width of the row. A column is one panel, or panels
// set one above another, and is never narrower than the widest least width of
// its panels that show (a panel that tells none needs no room of its own).
// The columns share the row's width in their proportions, as a table's columns
// do: one whose share is less than its least width takes that width and the
// others share the rest. Below `leastWidth` every column keeps its least
// width and the row is wider than the page: the window scrolls it sideways.
QtObject {
    id: control

    // Each column: a panel, a list of the panels set one above another, or
    // null for room the page leaves empty.
    required property var panels
    // Each column's part of the row: a proportion, or its width in pixels
    // where the parts add up to the room the panels share.
    property var shares: Array.from(panels, () => 1)
    // The row's width, margins included.
    property real width: 0
    // The part of the row that is no panel's: the margins between the panels
    // and around them.
    property real spacing: 0
    readonly property var least: Array.from(panels, column => Math.max(0, ...control.panelsOf(column).map(
        panel => panel && panel.visible !== false ? panel.leastWidth ?? 0 : 0)))
    readonly property real leastWidth: least.reduce((sum, width) => sum + width, spacing)
    // The texts of the panels that show which no row of theirs measures, and
    // the title of a panel that tells no least width at all: the row may be
    // too narrow for them.
    readonly property var unmeasured: Array.from(panels).reduce((texts, column) => texts.concat(
        ...control.panelsOf(column).map(panel => !panel || panel.visible === false ? []
                                        : panel.leastWidth === undefined ? [panel.title || panel.name || String(panel)]
                                        : panel.unmeasured ?? [])), [])
    readonly property var widths: Columns.share(width - spacing, shares, least)

    // The panels of a column, whether it holds one or a list.
    function panelsOf(column): var {
        return !column ? [] : column.length !== undefined ? Array.from(column) : [column]
    }
}
