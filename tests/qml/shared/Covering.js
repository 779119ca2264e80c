// Walks a page in the states an operator brings it to (every tab shown, every
// section opened, every list moved from its top to its end, every choice list
// opened) and lists the texts whose letters lie under the vertical scroll bar
// or scroll indicator of the list that holds them.
.pragma library

.import "Tree.js" as Tree

// Qt's alignment flags (a library script has no Text type to name them by).
const alignRight = 0x2
const alignHCenter = 0x4
const alignBottom = 0x40
const alignVCenter = 0x80
const vertical = 2

// What the walks looked at since the last reset(): lists with a bar in
// sight, their texts in sight, and the choice lists opened.
const looked = { lists: 0, texts: 0, choices: 0 }

function reset() {
    looked.lists = 0
    looked.texts = 0
    looked.choices = 0
}

// Rows fill from the device while a page or a section polls it.
const settleMs = 500

function rect(x, y, w, h) {
    return { x: x, y: y, w: w, h: h }
}

function intersect(a, b) {
    const x = Math.max(a.x, b.x)
    const y = Math.max(a.y, b.y)
    const right = Math.min(a.x + a.w, b.x + b.w)
    const bottom = Math.min(a.y + a.h, b.y + b.h)
    return rect(x, y, Math.max(0, right - x), Math.max(0, bottom - y))
}

function empty(r) {
    return r.w <= 0 || r.h <= 0
}

// The item's box in the window's coordinates.
function boxOf(item, x, y, w, h) {
    const p = item.mapToItem(null, x, y)
    return rect(p.x, p.y, w, h)
}

function windowOf(item) {
    let top = item
    while (top.parent)
        top = top.parent
    return top
}

// Shown as the scene draws it: visible, and no ancestor fully transparent.
function shown(item) {
    if (!item.visible)
        return false
    for (let i = item; i; i = i.parent)
        if (i.opacity <= 0)
            return false
    return true
}

// What of `box` (window coordinates) the clipping ancestors of `item` and the
// window leave in sight.
function unclipped(item, box) {
    let out = box
    let top = item
    for (let i = item.parent; i; i = i.parent) {
        if (i.clip)
            out = intersect(out, boxOf(i, 0, 0, i.width, i.height))
        top = i
    }
    return intersect(out, rect(0, 0, top.width, top.height))
}

function isText(item) {
    return typeof item.text === "string" && item.text.trim() !== "" && item.font !== undefined
        && item.contentWidth !== undefined && item.effectiveHorizontalAlignment !== undefined
}

// The box the letters of a text item take, from its alignment and padding.
function glyphBox(text) {
    const left = text.leftPadding || 0
    const top = text.topPadding || 0
    const room = text.width - left - (text.rightPadding || 0)
    const roomV = text.height - top - (text.bottomPadding || 0)
    const align = text.effectiveHorizontalAlignment
    const dx = align & alignRight ? room - text.contentWidth
             : align & alignHCenter ? (room - text.contentWidth) / 2 : 0
    const valign = text.verticalAlignment
    const dy = valign & alignBottom ? roomV - text.contentHeight
             : valign & alignVCenter ? (roomV - text.contentHeight) / 2 : 0
    return boxOf(text, left + dx, top + dy, text.contentWidth, text.contentHeight)
}

function isBar(item) {
    return item.orientation === vertical && item.size !== undefined && item.position !== undefined
        && item.active !== undefined && item.contentItem !== undefined && item.contentItem !== null
}

// A bar in sight: its thumb drawn, some of the content out of sight.
function barShows(bar) {
    const thumb = bar.contentItem
    return shown(bar) && thumb.visible && thumb.opacity > 0 && thumb.width > 0 && bar.size < 1
}

// The list a bar belongs to: the flickable it is attached to, or the one of
// the scroll view that holds it.
function listOf(bar) {
    const parent = bar.parent
    if (!parent)
        return null
    if (parent.contentY !== undefined)
        return parent
    return Tree.find(parent, i => i !== parent && i.contentY !== undefined && i.flickableDirection !== undefined)
}

// The column of the window over which the bar draws its thumb while the list moves.
function barColumn(bar) {
    const thumb = bar.contentItem
    const x = thumb.mapToItem(null, 0, 0).x
    return unclipped(bar, rect(x, bar.mapToItem(null, 0, 0).y, thumb.width, bar.height))
}

function describe(text) {
    const path = []
    for (let i = text; i && path.length < 4; i = i.parent) {
        const name = String(i).replace(/\(.*$/, "").replace(/_QMLTYPE_\d+/, "")
        path.push(i.objectName ? name + "#" + i.objectName : name)
    }
    return path.join(" < ")
}

// The texts of `list` now in sight whose letters reach into the column of its bar.
function coveredNow(bar, list, where) {
    const column = barColumn(bar)
    if (empty(column))
        return []
    const found = []
    for (const text of Tree.all(list.contentItem, isText)) {
        if (!shown(text))
            continue
        const box = unclipped(text, glyphBox(text))
        if (empty(box))
            continue
        ++looked.texts
        const under = intersect(box, column)
        if (!empty(under))
            found.push(where + ": \"" + text.text + "\" " + under.w.toFixed(1) + " px under the bar at x "
                       + column.x.toFixed(1) + " (letters " + box.x.toFixed(1) + ".." + (box.x + box.w).toFixed(1)
                       + ", " + describe(text) + ")")
    }
    return found
}

function settle(t, item) {
    t.waitForItemPolished(item, 2000)
    t.wait(20)
}

// Moves every list with a bar in sight under `root` from its top to its end,
// a part of its height at a time, opening the sections that come into sight,
// and lists what its bar covers on the way. The list stays at its end.
function coveredWhileScrolled(t, root, where) {
    const found = []
    const seen = []
    // A section that opens may bring a list of its own.
    for (let round = 0, more = true; more && round < 20; ++round) {
        more = false
        for (const bar of Tree.all(root, isBar)) {
            const list = listOf(bar)
            if (!list || seen.indexOf(list) >= 0 || !barShows(bar))
                continue
            seen.push(list)
            ++looked.lists
            more = true
            list.contentY = list.originY - list.topMargin
            settle(t, list)
            for (let step = 0; step < 1000; ++step) {
                openSections(t, list)
                for (const entry of coveredNow(bar, list, where))
                    if (found.indexOf(entry) < 0)
                        found.push(entry)
                const end = list.originY + list.contentHeight + list.bottomMargin - list.height
                if (list.atYEnd || list.contentY >= end)
                    break
                list.contentY = Math.min(end, list.contentY + Math.max(1, list.height * 0.6))
                settle(t, list)
            }
        }
    }
    return found
}

// Opens every closed section under `root`, as a click on its heading does;
// a section that opens may hold more.
function openSections(t, root) {
    for (let round = 0; round < 10; ++round) {
        const closed = Tree.all(root, i => i.expanded === false && i.page !== undefined && i.model !== undefined
                                           && i.model !== null && typeof i.model === "object" && shown(i.parent))
        if (closed.length === 0)
            return
        for (const section of closed)
            section.expanded = true
        t.wait(settleMs)
    }
}

function isPager(item) {
    return item.takeItem !== undefined && item.contentChildren !== undefined && item.orientation !== undefined
        && item.interactive !== undefined
}

// The enumeration cells under `root` an operator can open.
function choiceCells(root) {
    return Tree.all(root, i => i.stack && i.stack.depth !== undefined && i.props !== undefined && i.source !== undefined && i.value !== undefined
                               && i.model && i.model.values !== undefined && i.enabled && shown(i))
}

function coveredInChoices(t, root, where, opened) {
    let found = []
    // A list moved to another row makes and drops its rows' cells: the cells
    // are sought again after each list.
    for (;;) {
        const cell = choiceCells(root).find(c => opened.indexOf(c.model) < 0)
        if (!cell)
            return found
        opened.push(cell.model)
        ++looked.choices
        const stack = cell.stack
        const depth = stack.depth
        const name = cell.name
        stack.push([cell.source, cell.props])
        t.tryVerify(() => !stack.busy && stack.depth === depth + 1, 3000, "the choices of " + name + " open")
        settle(t, stack.currentItem)
        found = found.concat(coveredWhileScrolled(t, stack.currentItem, where + " > " + name))
        stack.pop()
        t.tryVerify(() => !stack.busy && stack.depth === depth, 3000, "the choices of " + name + " close")
    }
}

// Everything a bar covers on the page under `root`: on each of its tabs, with
// every section open, every list moved to its end, every choice list opened.
function coveredOnPage(t, root, where) {
    t.wait(settleMs)
    const opened = []
    const visitTab = label => {
        openSections(t, root)
        settle(t, root)
        return coveredWhileScrolled(t, root, label).concat(coveredInChoices(t, root, label, opened))
    }
    const pager = Tree.find(root, i => isPager(i) && shown(i))
    if (!pager)
        return visitTab(where)
    let found = []
    for (let index = 0; index < pager.count; ++index) {
        pager.currentIndex = index
        const tab = pager.itemAt(index)
        t.tryVerify(() => Math.abs(tab.mapToItem(pager, 0, 0).x) < 1, 3000, where + ": tab " + index + " in view")
        t.wait(settleMs)
        found = found.concat(visitTab(where + " tab " + index))
    }
    return found
}
