.pragma library
.import "Columns.js" as Columns

// The least width of an item, from what it declares: its texts and their
// fonts, its own implicit width, its children's margins and how they stand
// beside each other. No laid-out width, x or childrenRect is read, so a width
// that follows this one cannot feed back into it. An item that tells its own
// `leastWidth` is taken at its word; one that scrolls sideways itself where
// it is short (`widensPanel` false) asks for no room in its container.
//
// How children stand:
// - along anchors: a chain from the container's left edge (`anchors.left` on
//   the container's or a sibling's edge) adds up the margins and the least
//   widths along it, and so does a chain from the right edge; a child
//   anchored on both sides closes its chains into one;
// - `anchors.fill` and `anchors.centerIn` the container: the child within its
//   margins (or twice its offset);
// - in a Row: side by side with the row's spacing between;
// - anything else (a Column, a list's delegates, children with no horizontal
//   anchors): one above another, the widest.
// A page that keeps its panels' row (`row`, a `PanelRow`) is as wide as that
// row says: it reads the same anchors, and knows the columns besides.
// An `implicitWidth` is the item's own least width where it has no children
// that need more: it must not follow the container's width.

// Whether `node` is a positioner that sets its children side by side.
function isRow(node) {
    return node.layoutDirection !== undefined && node.spacing !== undefined && node.flow === undefined
            && node.orientation === undefined && node.columns === undefined
}

// A text: the room its words need on as many lines as its box holds. One
// that may get smaller alone on its line (`leastAtSmallest`) is measured at
// the smallest size it takes; the room it keeps clear of its neighbours
// stays that of its own size.
function textLeast(node) {
    if (node.text === "")
        return 0
    const smallest = node.leastAtSmallest === true && node.minimumPointSize > 0
            && node.minimumPointSize < node.font.pointSize
    const font = smallest ? Qt.font({ family: node.font.family, bold: node.font.bold, italic: node.font.italic,
                                      pointSize: node.minimumPointSize })
                          : node.font
    if (node.wrapMode === 0 || node.maximumLineCount === 1)
        return Columns.lineLeast(font, node.text) + node.leftPadding + node.rightPadding
                + 2 * Columns.padding(node.font)
    if (node.maximumLineCount === 2)
        return Columns.twoLinesLeast(node, smallest)
    return Columns.widestWordIn(font, node.text) + node.leftPadding + node.rightPadding
            + 2 * Columns.padding(node.font)
}

function isPanelRow(row) {
    return !!row && row.panels !== undefined && row.gaps !== undefined && typeof row.leastWidth === "number"
}

function isField(node) {
    return node.echoMode !== undefined && typeof node.text === "string" && node.font !== undefined
}

function isText(node) {
    return typeof node.text === "string" && node.font !== undefined && node.wrapMode !== undefined
            && node.availableWidth === undefined && node.echoMode === undefined
}

// Whether `node` takes room in its container: it widens it, and it shows.
// One that never widens it is not asked whether it shows: a scroll
// indicator shows at some widths only.
function counts(node) {
    return !!node && node.widensPanel !== false && node.visible !== false
}

function margin(anchors, side) {
    return anchors[side + "Margin"] || 0
}

// How the children of `node` stand, as their anchors place them: for each
// child that takes room, the least width its line needs (its own least width
// and the margins and least widths of the siblings it is chained to, to the
// container's edges) and the siblings that chain holds.
function placed(node) {
    const kids = Array.from(node.children ?? []).filter(counts)
    const least = new Map(kids.map(kid => [kid, of(kid)]))
    // A hidden sibling still stands where its anchors put it, and one
    // anchored to it keeps clear of that place: it is measured only then.
    const places = Array.from(node.children ?? []).filter(kid => kid && kid.widensPanel !== false)
    const leastOf = kid => {
        if (!least.has(kid))
            least.set(kid, of(kid))
        return least.get(kid)
    }
    // The least distance of a child's `near` edge (left or right) from the
    // container's, following its anchor on that side through its siblings;
    // null where it is not anchored so. `through` keeps the siblings passed.
    const reaches = { left: new Map(), right: new Map() }
    const through = { left: new Map(), right: new Map() }
    const reach = (kid, near, seen) => {
        const known = reaches[near]
        if (known.has(kid))
            return known.get(kid)
        if (seen.has(kid))
            return null
        seen.add(kid)
        const far = near === "left" ? "right" : "left"
        const a = kid.anchors
        let distance = a[near] === node[near] ? margin(a, near) : null
        let passed = []
        for (const other of places) {
            if (other === kid || distance !== null)
                continue
            if (a[near] === other[far] || a[near] === other[near]) {
                distance = (reach(other, near, seen) ?? 0) + (a[near] === other[far] ? leastOf(other) : 0)
                        + margin(a, near)
                passed = [other, ...(through[near].get(other) ?? [])]
            }
        }
        known.set(kid, distance)
        through[near].set(kid, passed)
        return distance
    }
    const need = new Map()
    const chain = new Map()
    for (const kid of kids) {
        const a = kid.anchors
        if (a.fill === node) {
            need.set(kid, margin(a, "left") + least.get(kid) + margin(a, "right"))
        } else if (a.centerIn === node || a.horizontalCenter === node.horizontalCenter) {
            need.set(kid, least.get(kid) + 2 * Math.abs(a.horizontalCenterOffset || 0))
        } else {
            need.set(kid, (reach(kid, "left", new Set()) ?? 0) + least.get(kid)
                          + (reach(kid, "right", new Set()) ?? 0))
        }
        chain.set(kid, [...(through.left.get(kid) ?? []), ...(through.right.get(kid) ?? [])])
    }
    keepCentredClear(node, kids, least, need, reach)
    return { kids: kids, least: least, need: need, chain: chain }
}

// The edge a child's top hangs from (the container's or a sibling's), or
// null where its top is anchored to neither: children that hang from one
// edge stand on one line.
function topOf(node, kid) {
    const top = kid.anchors.top
    for (const other of [node, ...Array.from(node.children ?? [])])
        if (other !== kid && (top === other.top || top === other.bottom || top === other.verticalCenter))
            return top
    return null
}

// A child centred in the container, or on a sibling, stands clear of the
// children on its line that stand at the container's edges: the container
// is as wide as keeps its place between them. Where each of them is its
// least width, the centred child's edge is half its width from its centre
// and each edge child's far edge its chain's length from its own edge.
function keepCentredClear(node, kids, least, need, reach) {
    const lines = new Map(kids.map(kid => [kid, topOf(node, kid)]))
    const centred = kid => kid.anchors.centerIn === node || kid.anchors.horizontalCenter === node.horizontalCenter
    // The distance of a child's far edge from the container's `side` edge
    // where its place is known from that edge: chained to it, or centred on
    // a sibling chained to it; null elsewhere.
    const reachOf = (kid, side) => {
        const own = reach(kid, side, new Set())
        if (own !== null)
            return own + least.get(kid)
        const on = kids.find(other => other !== kid && kid.anchors.horizontalCenter === other.horizontalCenter)
        const at = on ? reach(on, side, new Set()) : null
        return at === null ? null : at + least.get(on) / 2 + least.get(kid) / 2
                                    + (side === "left" ? 1 : -1) * (kid.anchors.horizontalCenterOffset || 0)
    }
    for (const kid of kids) {
        const line = lines.get(kid)
        const onSibling = !centred(kid) && kids.some(other => other !== kid
                                                     && kid.anchors.horizontalCenter === other.horizontalCenter)
        if (line === null || !(centred(kid) || onSibling))
            continue
        const offset = kid.anchors.horizontalCenterOffset || 0
        let most = need.get(kid)
        for (const other of kids) {
            if (other === kid || lines.get(other) !== line)
                continue
            const [left, right] = [reachOf(other, "left"), reachOf(other, "right")]
            if (centred(kid)) {
                if (left !== null)
                    most = Math.max(most, 2 * (left - offset) + least.get(kid))
                if (right !== null)
                    most = Math.max(most, 2 * (right + offset) + least.get(kid))
            } else {
                const [mine, theirs] = [reachOf(kid, "left"), reachOf(kid, "right")]
                if (mine !== null && right !== null)
                    most = Math.max(most, mine + right)
                if (theirs !== null && left !== null)
                    most = Math.max(most, theirs + left)
                most = Math.max(most, mine ?? 0, theirs ?? 0)
            }
        }
        need.set(kid, most)
    }
}

// The least width the children of `node` need side by side or one above
// another, as their anchors place them.
function childrenLeast(node) {
    const kids = Array.from(node.children ?? []).filter(counts)
    if (kids.length === 0)
        return 0
    const pad = (node.leftPadding || 0) + (node.rightPadding || 0)
    if (isRow(node))
        return kids.reduce((sum, kid) => sum + of(kid), pad + node.spacing * (kids.length - 1))
    const need = placed(node).need
    return Math.max(...kids.map(kid => need.get(kid))) + pad
}

// Whether no sibling of `part` stands on its line along anchors: none is
// anchored to it, it to none, and it is centred on nothing. Its line is
// then its own room and its margins, and its siblings need not be measured.
function standsAlone(part, up) {
    const p = part.anchors
    if (p.centerIn === up || p.horizontalCenter === up.horizontalCenter)
        return false
    for (const kid of Array.from(up.children ?? [])) {
        if (!kid || kid === part)
            continue
        const a = kid.anchors
        if (p.centerIn === kid || p.horizontalCenter === kid.horizontalCenter)
            return false
        for (const side of ["left", "right"])
            if (p[side] === kid.left || p[side] === kid.right || a[side] === part.left || a[side] === part.right)
                return false
    }
    return true
}

// The least width of the line `part` stands on in its container: its own,
// with the margins and siblings chained to it along their anchors, and the
// container's paddings.
function lineLeast(part) {
    const up = part?.parent
    if (!up || !counts(part))
        return of(part)
    const pad = (up.leftPadding || 0) + (up.rightPadding || 0)
    if (isRow(up))
        return childrenLeast(up)
    if (standsAlone(part, up))
        return inPlace(part) + pad
    const line = placed(up)
    let least = 0
    for (const kid of line.kids)
        if (kid === part || line.chain.get(kid).includes(part) || line.chain.get(part)?.includes(kid))
            least = Math.max(least, line.need.get(kid))
    return least + pad
}

// The width of `parts` (an item, or items one above another at one width)
// that take the fraction `share` of their container's width, less `gaps`
// where the fraction is of the room the line's margins leave: that share
// where the container has room for it and for the least width of the rest
// of their line (what stands beside them, and the margins) in the other
// part. Below, the rule every share of a row follows (Columns.share): each
// keeps its own least width and the other takes what is left, so the row's
// least width is the sum of its parts' and its margins, not a part's least
// width divided by its fraction. Parts that stand inside an item of the
// line (a field with its unit mark beside it) name that item as `line`: the
// share is of its container's width, and what the item holds beside them is
// of the rest.
function fraction(parts, share, gaps, line) {
    parts = [].concat(parts)
    gaps = gaps || 0
    let least = 0, rest = 0
    for (const part of parts) {
        const own = of(part)
        least = Math.max(least, own)
        rest = Math.max(rest, lineLeast(line || part) - own - gaps)
    }
    const room = ((line || parts[0])?.parent?.width ?? 0) - gaps
    return Columns.share(room, [share, 1 - share], [least, Math.max(0, rest)])[0]
}

// Items measured as drawing nothing: the cells whose widths a row's columns
// give, while `besides` measures what else the row holds.
let unmeasured = new Set()

// The part of the row `row` that is none of `cells`: the margins along its
// anchors, around and between them, and whatever else stands on its line (a
// control at its end, shown or keeping its place hidden). It is what a table
// whose columns are these cells leaves of its rows' width to its columns.
function besides(row, cells) {
    if (!row)
        return 0
    const saved = unmeasured
    unmeasured = new Set(cells)
    try {
        return childrenLeast(row)
    } finally {
        unmeasured = saved
    }
}

// The least width of `node` itself, its own margins not counted.
function of(node) {
    if (!node || unmeasured.has(node))
        return 0
    if (typeof node.leastWidth === "number")
        return node.leastWidth
    return drawn(node)
}

// The least width of what `node` draws, whether or not it tells one of its
// own: its children that tell theirs are still taken at their word.
function drawn(node) {
    if (!node)
        return 0
    if (isField(node))
        return Columns.fieldLeast(node)
    if (isText(node))
        return textLeast(node)
    // A control, told by its insets: its available width would follow the
    // width this measure sets.
    if (node.leftInset !== undefined) {
        // A frame (a group, a pane) around what it holds: that within its
        // paddings. Its implicit width would be its content's as laid out.
        if (node.contentChildren !== undefined)
            return childrenLeast(node.contentItem) + node.leftPadding + node.rightPadding
        // A control with a text (a button, a switch) is as wide as its
        // content and its indicator ask, as its style sums them. Its style's
        // items are not asked for: a control makes them when they are first
        // read, and a measure that read them as the control is made would
        // change what it reads. One that holds items of its own (a stack of
        // pages) is as wide as they need.
        if (typeof node.text === "string")
            return node.implicitWidth
        const parts = [node.contentItem, node.background]
        const held = Array.from(node.children ?? []).filter(kid => !parts.includes(kid))
        return Math.max(node.implicitWidth, ...held.filter(counts).map(of))
    }
    // A page whose panels a row sets side by side (`Components.PanelRow`):
    // the row knows which panels share a column and what room a column the
    // page leaves empty keeps, which anchors alone do not tell.
    if (isPanelRow(node.row))
        return node.row.leastWidth
    // A positioner's implicit width is its children's laid-out widths, and a
    // loader's its item's: only what they hold counts.
    if (isPositioner(node) || isLoader(node))
        return childrenLeast(node)
    return Math.max(node.implicitWidth || 0, childrenLeast(node))
}

// A Row, a Column, a Grid or a Flow.
function isPositioner(node) {
    return node.populate !== undefined && node.spacing !== undefined && node.contentItem === undefined
}

function isLoader(node) {
    return node.sourceComponent !== undefined && node.asynchronous !== undefined
}

// The room `node` takes in its container: its least width and the margins it
// keeps from the container's edges it is anchored to.
function inPlace(node) {
    const a = node?.anchors, up = node?.parent
    if (!a || !up)
        return of(node)
    const fill = a.fill === up
    return (fill || a.left === up.left ? margin(a, "left") : 0) + of(node)
            + (fill || a.right === up.right ? margin(a, "right") : 0)
}

// What a container's content needs, as `Columns.rowsLeast` tells it: the
// least width of `item`, and the texts that rows telling their own least width
// could not measure.
function rowsLeast(item) {
    const unmeasured = []
    const walk = node => {
        if (!counts(node))
            return
        if (typeof node.leastWidth === "number") {
            unmeasured.push(...(node.unmeasured ?? []))
            return
        }
        for (const child of Array.from(node.children ?? []))
            walk(child)
    }
    walk(item)
    // The container itself, not its implicit width: a content item is sized
    // to what it holds, as laid out.
    const least = !counts(item) ? 0 : typeof item.leastWidth === "number" ? item.leastWidth : childrenLeast(item)
    return { least: least, unmeasured: unmeasured }
}

// A metrics object for each font whose line height is asked, kept: one
// shared and set anew for every font would tell a binding that read its
// height that it changed whenever another font is measured. An advance is
// asked of a method, which no binding follows, so one object serves them.
const metricsByFont = new Map()
function metricsFor(font) {
    const key = [font.family, font.pointSize, font.pixelSize, font.bold, font.italic, font.capitalization].join("/")
    let metrics = metricsByFont.get(key)
    if (!metrics) {
        metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", Qt.application, "Least.js")
        metrics.font = font
        metricsByFont.set(key, metrics)
    }
    return metrics
}

// The height one line of text takes in `font`, from one baseline to the next.
function lineHeight(font) {
    return metricsFor(font).lineSpacing
}

// How wide `text` is drawn in `font`, on one line.
function advance(font, text) {
    return Columns.advanceIn(font, text)
}
