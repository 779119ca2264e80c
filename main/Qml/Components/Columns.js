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
