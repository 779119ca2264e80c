.pragma library

// The first item under `item` (depth first, `item` included) for which `test` holds.
function item(root, test) {
    if (!root)
        return null
    if (test(root))
        return root
    const children = root.children || []
    for (let i = 0; i < children.length; ++i) {
        const found = item(children[i], test)
        if (found)
            return found
    }
    return null
}

// Every item under `root` for which `test` holds, in depth-first order.
function all(root, test, out) {
    out = out || []
    if (!root)
        return out
    if (test(root))
        out.push(root)
    const children = root.children || []
    for (let i = 0; i < children.length; ++i)
        all(children[i], test, out)
    return out
}

// A visible text item showing exactly `text`.
function text(root, text) {
    return item(root, i => i.text === text && i.visible && i.font !== undefined)
}
