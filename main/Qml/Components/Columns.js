.pragma library

// Widths of a row of columns that share `room` in proportion to `weights`,
// none narrower than its `least` width (the widest text it must show whole).
// A column whose least width is more than its share takes that width, and the
// others share what is left in their proportions, so columns whose texts fit
// keep exactly their share. Where even the least widths do not fit, each
// column takes its least width and the row is wider than the room: the
// caller scrolls it, as a squeezed column would break or cut its text. A
// caller that cannot scroll yet asks for `squeezed`: each column then gets a
// part of the room in proportion to its least width.
function share(room, weights, least, squeezed) {
    const n = weights.length
    const widths = []
    const fixed = []
    let need = 0
    for (let i = 0; i < n; ++i) {
        widths.push(0)
        fixed.push(false)
        need += least[i] || 0
    }
    if (need >= room) {
        for (let i = 0; i < n; ++i)
            widths[i] = !squeezed ? least[i] || 0 : need > 0 ? (least[i] || 0) * room / need : room / n
        return widths
    }
    let left = room
    for (let changed = true; changed;) {
        changed = false
        let weight = 0
        for (let i = 0; i < n; ++i)
            if (!fixed[i])
                weight += weights[i]
        // Each pass measures the shares against the room as it stood at its
        // start: a column fixed in it must not shrink its neighbours' shares
        // before they are looked at, or every column ends fixed and the rest
        // of the room is shared by none.
        const shared = left
        for (let i = 0; i < n; ++i) {
            if (!fixed[i] && (least[i] || 0) > shared * weights[i] / weight) {
                fixed[i] = true
                widths[i] = least[i]
                left -= least[i]
                changed = true
            }
        }
    }
    let weight = 0
    for (let i = 0; i < n; ++i)
        if (!fixed[i])
            weight += weights[i]
    for (let i = 0; i < n; ++i)
        if (!fixed[i])
            widths[i] = weight > 0 ? left * weights[i] / weight : 0
    return widths
}

// The widest word of `text` as `metrics` (a FontMetrics) measures it, a pixel
// more: the text item rounds its glyphs' advances its own way.
function widestWord(metrics, text) {
    let widest = 0
    for (const word of String(text).split(/\s+/))
        widest = Math.max(widest, metrics.advanceWidth(word))
    return widest > 0 ? Math.ceil(widest) + 1 : 0
}

// The widest word of `text` in `font`, without a metrics object of the
// caller's own: one is kept for every text that asks.
let shared = null
function metricsOf(font) {
    if (!shared)
        shared = Qt.createQmlObject("import QtQuick; FontMetrics {}", Qt.application, "Columns.js")
    shared.font = font
    return shared
}

function widestWordIn(font, text) {
    return widestWord(metricsOf(font), text)
}

// How wide `text` is drawn in `font`.
function advanceIn(font, text) {
    return metricsOf(font).advanceWidth(text)
}

// The room `text` takes whole on one line in `font`.
function lineLeast(font, text) {
    return Math.ceil(advanceIn(font, text)) + 1
}

// The widths of a row's name and value columns, which share `room` in
// proportion to the widths `asked` of them ([name, value]). A column whose
// text's widest word, with `clearance` (the row's margins and paddings) and a
// space beside it, does not fit its share takes that room from the other:
// no word of either is cut short, nor set up against its neighbour.
function nameAndValue(room, asked, fonts, texts, clearance) {
    const least = [0, 1].map(i => widestWordIn(fonts[i], texts[i]) + clearance + advanceIn(fonts[i], " "))
    return share(room, asked, least, true)
}

// The wider line of `text` set on two lines in `font`, broken between the
// words where that line is narrowest: a box as wide as it shows the text whole
// in two lines, as a text wrapping between its words fills its first line
// before it starts the second.
function widerOfTwoLines(font, text) {
    const words = String(text).split(/\s+/).filter(word => word !== "")
    if (words.length < 2)
        return words.join(" ")
    let wider = "", widest = Infinity
    for (let i = 1; i < words.length; ++i) {
        const first = words.slice(0, i).join(" "), second = words.slice(i).join(" ")
        const [a, b] = [advanceIn(font, first), advanceIn(font, second)]
        if (Math.max(a, b) < widest) {
            widest = Math.max(a, b)
            wider = a >= b ? first : second
        }
    }
    return wider
}

// The smallest size a text may take where it gets smaller to stay whole (a
// column's title where its column is narrow): least widths are measured there.
function smallest(style) {
    return style.size.text.label - 2
}

// The room a text of a column keeps clear of either edge of its column in
// `font`: half a space, so that the texts of two columns side by side are
// never closer than a space and never read as one. Where the columns stand
// `gap` pixels apart, the gap is part of that space.
function padding(font, gap) {
    return Math.max(0, advanceIn(font, " ") - (gap || 0)) / 2
}

// The least room of a text item that wraps between its words: its widest
// word whole in its font, within its own paddings and the one padding on
// either side, clear of whatever stands beside it.
function textLeast(item) {
    return widestWordIn(item.font, item.text) + item.leftPadding + item.rightPadding + 2 * padding(item.font)
}

// The least room of a text field's value: its widest word as the field
// shows it (a password's masks), within the field's paddings.
function fieldLeast(field) {
    return widestWordIn(field.font, field.displayText ?? field.text) + field.leftPadding + field.rightPadding
}

// The least room of a text item whose box holds two of its lines: the wider
// of them, broken between the words where that is narrowest, whole within
// the item's paddings and the one padding on either side. Its widest word
// alone would leave a text of three or more words more lines than the box
// holds, and it would get smaller and be cut short. Where `smallest`, at the
// smallest size the item gets to stay whole: a text with nothing beside it
// on its line (a heading) may be set that small.
function twoLinesLeast(item, smallest) {
    const font = smallest && item.minimumPointSize > 0 && item.minimumPointSize < item.font.pointSize
               ? Qt.font({ family: item.font.family, bold: item.font.bold, pointSize: item.minimumPointSize })
               : item.font
    return lineLeast(font, widerOfTwoLines(font, item.text)) + item.leftPadding
            + item.rightPadding + 2 * padding(item.font)
}

// The least room of a name in a parameter row, whose box holds two of its
// lines: the whole name on two lines at its own size. A name of three words
// or more that needs a third line is cut short there, not set smaller: its
// two lines fit the box's height.
function nameLeast(item) {
    return twoLinesLeast(item)
}

// What the rows of `item` need: the widest least width any of its shown
// rows tells, and the texts it shows that stand in no row that tells one. A
// row is the first item down each branch that tells its least width (and the
// texts of its own it could not measure, if any); a text or a control with a
// text met before any such row tells nothing, and the content is not
// measured: a page that holds it may be too narrow for it. Only rows and
// texts are asked whether they show (a hidden branch hides them too): an
// item that shows at some widths only, as a scroll indicator does, must not
// make the least width depend on the width it follows. Read in a binding,
// every `children`, `leastWidth` and `text` met is a dependency: rows that
// come, go or change their texts measure the content again. A row that
// scrolls sideways itself where it is short (`widensPanel` false) is
// measured and asks for no width.
function rowsLeast(item) {
    let least = 0
    const unmeasured = []
    const walk = node => {
        if (!node)
            return
        if (typeof node.leastWidth === "number") {
            if (node.visible && node.widensPanel !== false) {
                least = Math.max(least, node.leastWidth)
                unmeasured.push(...(node.unmeasured ?? []))
            }
            return
        }
        if (typeof node.text === "string" && node.font !== undefined) {
            if (node.text !== "" && node.visible)
                unmeasured.push(node.text)
            return
        }
        for (const child of Array.from(node.children ?? []))
            walk(child)
    }
    walk(item)
    return { least: least, unmeasured: unmeasured }
}
