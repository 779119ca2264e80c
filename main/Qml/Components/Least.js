.pragma library
.import main 1.0 as App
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

// What kind of item `node` is, by its type.
function kindOf(node) {
    return App.ItemKind.of(node)
}

// Whether `node` sets its children side by side: a Row or a RowLayout.
function isRow(node) {
    return kindOf(node) === App.ItemKind.Row
}

// The one measure of texts: by font, where Qt breaks their lines.
function measure() {
    return App.TextMeasure
}

// The smallest size a text takes where it gets smaller to stay whole (a
// column's title where its column is narrow): least widths are measured there.
function smallestSize(style) {
    return style.size.text.label - 2
}

// `font` at the smallest size of `style`.
function smallest(font, style) {
    return measure().resized(font, smallestSize(style))
}

// The room a text keeps clear of either edge of its box in `font`: half a
// space, so that two texts side by side are never closer than a space and
// never read as one. Where their boxes stand `gap` pixels apart, the gap is
// part of that space.
function padding(font, gap) {
    return Math.max(0, measure().advance(font, " ") - (gap || 0)) / 2
}

// The room around the letters of a text item: its own paddings and the one
// padding on either side.
function clearOf(node) {
    return node.leftPadding + node.rightPadding + 2 * padding(node.font)
}

// A text item's font for its least width: one that may get smaller alone on
// its line (`leastAtSmallest`) is measured at the smallest size it takes; the
// room it keeps clear of its neighbours stays that of its own size.
function leastFont(node) {
    return node.leastAtSmallest === true && node.minimumPointSize > 0 && node.minimumPointSize < node.font.pointSize
            ? measure().resized(node.font, node.minimumPointSize) : node.font
}

// A text: the room it needs on as many lines as its box holds: one whole
// line, two lines, or its widest run where it takes as many as it needs.
function textLeast(node) {
    if (node.text === "")
        return 0
    if (node.wrapMode === 0 || node.maximumLineCount === 1)
        return measure().whole(leastFont(node), node.text) + clearOf(node)
    if (node.maximumLineCount === 2)
        return measure().twoLines(leastFont(node), node.text) + clearOf(node)
    return measure().widestRun(leastFont(node), node.text) + clearOf(node)
}

// A text whose widest run stands whole, whatever its line count; an empty
// one keeps its clear room.
function runsLeast(node) {
    return measure().widestRun(leastFont(node), node.text) + clearOf(node)
}

// A text field: its text whole on its one line as the field shows it (a
// password's masks), within the field's paddings.
function fieldLeast(field) {
    return measure().whole(field.font, field.displayText ?? field.text) + field.leftPadding + field.rightPadding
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
function placed(node, skip) {
    const kids = Array.from(node.children ?? []).filter(counts)
    const least = new Map(kids.map(kid => [kid, of(kid, skip)]))
    // A hidden sibling still stands where its anchors put it, and one
    // anchored to it keeps clear of that place: it is measured only then.
    const places = Array.from(node.children ?? []).filter(kid => kid && kid.widensPanel !== false)
    const leastOf = kid => {
        if (!least.has(kid))
            least.set(kid, of(kid, skip))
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
function childrenLeast(node, skip) {
    const kids = Array.from(node.children ?? []).filter(counts)
    if (kids.length === 0)
        return 0
    const pad = (node.leftPadding || 0) + (node.rightPadding || 0)
    if (isRow(node))
        return kids.reduce((sum, kid) => sum + of(kid, skip), pad + node.spacing * (kids.length - 1))
    const need = placed(node, skip).need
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

// The margins along the line `part` stands on, with the container's
// paddings: how much more the line's least width is than the least widths of
// the items on it.
function marginsOf(part) {
    const up = part?.parent
    if (!up || !counts(part))
        return 0
    const pad = (up.leftPadding || 0) + (up.rightPadding || 0)
    if (isRow(up))
        return pad + up.spacing * (Array.from(up.children ?? []).filter(counts).length - 1)
    if (standsAlone(part, up))
        return inPlace(part) - of(part) + pad
    const line = placed(up)
    let most = -1, margins = 0
    for (const kid of line.kids) {
        const chain = line.chain.get(kid)
        if (kid !== part && !chain.includes(part) && !line.chain.get(part)?.includes(kid))
            continue
        if (line.need.get(kid) > most) {
            most = line.need.get(kid)
            margins = most - [kid, ...chain].reduce((sum, item) => sum + of(item), 0)
        }
    }
    return margins + pad
}

// The width of `parts` (an item, or items one above another at one width)
// that take the fraction `share` of `room`: that share where the container
// has room for it and for the least width of the rest of their line (what
// stands beside them, and the margins) in the other part. Below, the rule
// every share of a row follows (Columns.share): each keeps its own least
// width and the other takes what is left, so the row's least width is the
// sum of its parts' and its margins, not a part's least width divided by its
// fraction. `gaps`, the part of the container's width the room leaves out,
// is not of the rest either: a part that stands alone on its line and is as
// wide as a part of another row with gaps of its own gives their width.
function fractionLess(parts, share, gaps, line) {
    parts = [].concat(parts)
    let least = 0, rest = 0
    for (const part of parts) {
        const own = of(part)
        least = Math.max(least, own)
        rest = Math.max(rest, lineLeast(line || part) - own - gaps)
    }
    const room = ((line || parts[0])?.parent?.width ?? 0) - gaps
    return Columns.share(room, [share, 1 - share], [least, Math.max(0, rest)])[0]
}

// The fraction `share` of the container's width. Parts that stand inside an
// item of the line (a field with its unit mark beside it) name that item as
// `line`: the share is of its container's width, and what the item holds
// beside them is of the rest.
function fraction(parts, share, line) {
    return fractionLess(parts, share, 0, line)
}

// The fraction `share` of the room the line's margins leave: of the
// container's width less the margins its anchors keep along the line.
function fractionWithin(parts, share, line) {
    return fractionLess(parts, share, marginsOf(line || [].concat(parts)[0]), line)
}

// The part of the row `row` that is none of `cells`: the margins along its
// anchors, around and between them, and whatever else stands on its line (a
// control at its end, shown or keeping its place hidden). It is what a table
// whose columns are these cells leaves of its rows' width to its columns.
function besides(row, cells) {
    return row ? childrenLeast(row, new Set(cells)) : 0
}

// The least width of `node` itself, its own margins not counted. Items in
// `skip` are measured as drawing nothing (the cells whose widths a row's
// columns give, while `besides` measures what else the row holds).
function of(node, skip) {
    if (!node || skip?.has(node))
        return 0
    if (typeof node.leastWidth === "number")
        return node.leastWidth
    return drawn(node, skip)
}

// The least width of what `node` draws, whether or not it tells one of its
// own: its children that tell theirs are still taken at their word.
function drawn(node, skip) {
    if (!node)
        return 0
    switch (kindOf(node)) {
    case App.ItemKind.Field:
        return fieldLeast(node)
    case App.ItemKind.Text:
        return textLeast(node)
    // A control: its available width would follow the width this measure
    // sets. A frame (a group, a pane) around what it holds: that within its
    // paddings. Its implicit width would be its content's as laid out.
    case App.ItemKind.Frame:
        return childrenLeast(node.contentItem, skip) + node.leftPadding + node.rightPadding
    // A control with a text (a button, a switch) is as wide as its content
    // and its indicator ask, as its style sums them. Its style's items are not
    // asked for: a control makes them when they are first read, and a measure
    // that read them as the control is made would change what it reads.
    case App.ItemKind.Button:
        return node.implicitWidth
    // Another control that holds items of its own (a stack of pages) is as
    // wide as they need.
    case App.ItemKind.Control: {
        const parts = [node.contentItem, node.background]
        const held = Array.from(node.children ?? []).filter(kid => !parts.includes(kid))
        return Math.max(node.implicitWidth, ...held.filter(counts).map(kid => of(kid, skip)))
    }
    // A positioner's implicit width is its children's laid-out widths, and a
    // loader's its item's: only what they hold counts.
    case App.ItemKind.Row:
    case App.ItemKind.Positioner:
    case App.ItemKind.Loader:
        return childrenLeast(node, skip)
    }
    // A page whose panels a row sets side by side (`Components.PanelRow`)
    // tells that row's least width: the row knows which panels share a
    // column and what room a column the page leaves empty keeps, which
    // anchors alone do not tell.
    if (typeof node.row?.leastWidth === "number")
        return node.row.leastWidth
    return Math.max(node.implicitWidth || 0, childrenLeast(node, skip))
}

// The room `node` takes on its line: its least width and the margins its
// anchors keep on either side, to whatever they are anchored to.
function room(node) {
    const a = node?.anchors, up = node?.parent
    if (!a || !up)
        return of(node)
    const edges = [up, ...Array.from(up.children)].filter(item => item !== node)
    const anchored = side => a.fill === up || edges.some(item => a[side] === item.left || a[side] === item.right)
    return (anchored("left") ? margin(a, "left") : 0) + of(node) + (anchored("right") ? margin(a, "right") : 0)
}

// The room `node` takes in its container: its least width (or `least`, where
// its container measures it its own way) and the margins it keeps from the
// container's edges it is anchored to.
function inPlace(node, least) {
    const a = node?.anchors, up = node?.parent
    const own = least ?? of(node)
    if (!a || !up)
        return own
    const fill = a.fill === up
    return (fill || a.left === up.left ? margin(a, "left") : 0) + own
            + (fill || a.right === up.right ? margin(a, "right") : 0)
}

// The room `node` takes as a column of its row: its room in its container
// (`inPlace`), and as much clear of the column beside it as its margin keeps
// it from the container's edge.
function inColumn(node, least) {
    const a = node.anchors, up = node.parent
    return inPlace(node, least) + (a.left === up?.left ? margin(a, "left") : 0)
            + (a.right === up?.right ? margin(a, "right") : 0)
}

// The least widths of a name's and a value's columns as `nameAndValue`
// shares them: each its widest run.
function runColumns(name, value) {
    return [name, value].map(text => inColumn(text, runsLeast(text)))
}

// Widths of a name and a value that share `room` as `asked`: the name set
// from the row's left edge and the value from its right, each kept from its
// edge by its anchor's margin and as much clear of the other, each wrapping
// between its runs and at least its widest run wide. Where the shares set
// their lines less than a space apart, they would read as one: the row is
// split instead where they stand apart nearest the shares, with the name's
// or the value's whole line, or either at its widest run.
function nameAndValue(room, asked, name, value) {
    const texts = [name, value]
    const margins = [name.anchors.leftMargin, value.anchors.rightMargin]
    const runs = runColumns(name, value)
    const shares = Columns.share(room, asked, runs, true)
    const lines = (text, width) => measure().widestLine(text.font, text.text, width - text.leftPadding - text.rightPadding)
    const apart = x => room - (margins[0] + name.leftPadding + lines(name, x))
                    - (lines(value, room - x) + value.rightPadding + margins[1]) >= measure().advance(name.font, " ")
    if (apart(shares[0]))
        return shares
    const wholes = texts.map(text => inColumn(text, measure().whole(text.font, text.text) + clearOf(text)))
    const splits = [wholes[0], room - wholes[1], runs[0], room - runs[1]]
            .filter(x => x >= runs[0] && room - x >= runs[1])
            .sort((a, b) => Math.abs(a - shares[0]) - Math.abs(b - shares[0]))
    const split = splits.find(apart)
    return split === undefined ? shares : [split, room - split]
}

// The width of an item that asks for `asked` where its row leaves it `room`:
// narrower where the row needs that room, never narrower than `least`, what
// the item needs itself.
function yielding(asked, room, least) {
    return Math.max(least, Math.min(asked, room))
}

// What a container's content needs: the least width of `item`, and the texts
// that rows telling their own least width could not measure.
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
