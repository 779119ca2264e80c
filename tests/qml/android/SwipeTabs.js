// The tab bar and swipe view of a phone page, for the tests: finds them, reads
// their tabs, and moves between tabs the way an operator does.
.pragma library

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

// The page's own tab bar and swipe view: the first ones under it.
function bar(page) {
    return find(page, i => i.contentModel !== undefined && i.position !== undefined && i.model !== undefined)
}

function view(page) {
    return find(page, i => i.contentChildren !== undefined && i.orientation !== undefined
                           && i.takeItem !== undefined && i.position === undefined)
}

function buttons(page) {
    const out = []
    const walk = item => {
        if (!item)
            return
        if (item.current !== undefined && item.title !== undefined && item.checkable !== undefined)
            out.push(item)
        for (let i = 0; i < (item.children || []).length; ++i)
            walk(item.children[i])
    }
    walk(bar(page))
    return out.sort((a, b) => a.index - b.index)
}

function titles(page) {
    return buttons(page).map(b => b.title)
}

// The tab item at `index` (a SwipeView.Item) and what it shows.
function tab(page, index) {
    return view(page).contentChildren[index]
}

function content(page, index) {
    const loader = find(tab(page, index), i => i.sourceComponent !== undefined && i.status !== undefined)
    return loader ? loader.item : null
}

function tap(test, page, index) {
    test.mouseClick(buttons(page)[index])
}

// A finger moving across the pages by `dx` (a fraction of the view's width,
// negative towards the next page).
function swipe(test, page, dx) {
    const list = view(page).contentItem
    // A change of tab places the page at the view's next polish; a finger
    // comes after the frame that shows it.
    test.tryCompare(list, "contentX", list.originX + view(page).currentIndex * list.width)
    const y = list.height / 2
    const x0 = dx < 0 ? list.width * 0.95 : list.width * 0.05
    const steps = 10
    test.mousePress(list, x0, y)
    for (let i = 1; i <= steps; ++i)
        test.mouseMove(list, x0 + dx * list.width * i / steps, y, 5)
    test.mouseRelease(list, x0 + dx * list.width, y)
    test.tryVerify(() => !list.moving && !list.flicking && !list.dragging, 5000)
}
