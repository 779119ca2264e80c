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
//
// The page places its panels with its own anchors; the row reads the margins
// they keep from those anchors: a column's panels anchored on the page's left
// edge or on the right edge of the column before keep their left margins from
// it, those anchored on the page's right edge or on the next column's left
// edge their right margins. A panel shown in a stack is placed by its stack.
// A column the page leaves empty keeps from the column before it the gap the
// columns before keep between them.
QtObject {
    id: control

    // Each column: a panel, a list of the panels set one above another, or
    // null for room the page leaves empty.
    required property var panels
    // Each column's part of the row: a proportion, or its width in pixels
    // where the parts add up to the room the panels share.
    property var shares: Array.from(panels, () => 1)
    // The item the panels stand in: the nearest one that holds them all.
    readonly property Item page: control.holder()
    // The row's width, margins included.
    property real width: page ? page.width : 0
    // The items the page places, column by column: each panel, or the item
    // that holds it among the page's children.
    readonly property var placed: Array.from(panels, column => control.panelsOf(column).filter(panel => !!panel)
                                             .map(panel => control.placedOf(panel)))
    // The margin before each column, and after the last, as the anchors keep them.
    readonly property var gaps: control.gapsOf(placed)
    // The part of the row that is no panel's: the margins between the panels
    // and around them.
    readonly property real spacing: gaps.reduce((sum, gap) => sum + gap, 0)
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

    // The items from `item` up to the root, `item` first.
    function lineOf(item): var {
        const line = []
        for (let up = item; up; up = up.parent)
            line.push(up)
        return line
    }

    function holder(): Item {
        const all = [].concat(...Array.from(panels, column => control.panelsOf(column))).filter(panel => !!panel)
        if (all.length === 0)
            return null
        const lines = all.map(panel => control.lineOf(panel))
        return lines[0].slice(1).find(up => lines.every(line => line.includes(up))) ?? null
    }

    // The child of the page that holds `panel`.
    function placedOf(panel): Item {
        let item = panel
        while (item.parent && item.parent !== control.page)
            item = item.parent
        return item
    }

    function gapsOf(columns): var {
        const page = control.page
        if (!page)
            return []
        const margins = (column, side, on) => Math.max(0, ...column.map(item => on(item.anchors[side])
                                                                        ? item.anchors[side + "Margin"] || 0 : 0))
        const gaps = []
        let between = 0
        columns.forEach((column, i) => {
            const before = i === 0 ? [] : columns[i - 1]
            const after = i === columns.length - 1 ? [] : columns[i + 1]
            const left = column.length === 0 ? between
                       : margins(column, "left", line => i === 0 ? line === page.left
                                                                 : before.some(item => line === item.right))
            const right = margins(column, "right", line => i === columns.length - 1 ? line === page.right
                                                                                    : after.some(item => line === item.left))
            if (i > 0)
                between = left
            gaps.push(left, right)
        })
        return gaps
    }
}
