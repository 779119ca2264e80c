// Walks an item tree for the tests: the documents under test expose ids, not names.
.pragma library

// The first item under `root` (depth first, `root` included) for which `test` holds.
function find(root, test) {
    if (!root)
        return null
    if (test(root))
        return root
    const children = root.children || []
    for (let i = 0; i < children.length; ++i) {
        const found = find(children[i], test)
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

// The texts shown under `item`, visible and non-empty, in depth-first order.
function texts(item) {
    return all(item, i => i.text !== undefined && i.visible && typeof i.text === "string" && i.text !== "")
        .map(i => i.text)
}

// The first item whose `text` is `text`, shown or not.
function byText(root, text) {
    return find(root, i => i.text === text)
}

// A visible text item showing exactly `text`.
function text(root, text) {
    return find(root, i => i.text === text && i.visible && i.font !== undefined)
}

function listView(root) {
    return find(root, i => i.itemAtIndex !== undefined && i.currentIndex !== undefined)
}

function image(root, name) {
    return find(root, i => i.sourceSize !== undefined && String(i.source).indexOf(name) >= 0)
}
