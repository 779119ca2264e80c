// Walks an item tree for the tests: the documents under test expose ids, not names.
.pragma library

function find(item, predicate) {
    if (!item)
        return null
    if (predicate(item))
        return item
    const children = item.children || []
    for (let i = 0; i < children.length; ++i) {
        const found = find(children[i], predicate)
        if (found)
            return found
    }
    return null
}

function texts(item) {
    let result = []
    if (!item)
        return result
    if (item.text !== undefined && item.visible && typeof item.text === "string" && item.text !== "")
        result.push(item.text)
    const children = item.children || []
    for (let i = 0; i < children.length; ++i)
        result = result.concat(texts(children[i]))
    return result
}

function listView(item) {
    return find(item, candidate => candidate.itemAtIndex !== undefined && candidate.currentIndex !== undefined)
}

function image(item, name) {
    return find(item, candidate => candidate.sourceSize !== undefined && String(candidate.source).indexOf(name) >= 0)
}
