.pragma library

// The first item under `item` (itself included) whose `text` is `text`.
function byText(item, text) {
    if (!item)
        return null
    if (item.text === text)
        return item
    const kids = item.children || []
    for (let i = 0; i < kids.length; ++i) {
        const found = byText(kids[i], text)
        if (found)
            return found
    }
    return null
}
