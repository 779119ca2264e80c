// The tab bar, the swipe view and the tabs' contents of an Android page, and
// moving between tabs the way an operator does.
.pragma library
.import "../shared/Tree.js" as Tree

function swipeView(page) {
    return Tree.find(page, i => i.orientation !== undefined && i.contentChildren !== undefined
                                && i.currentIndex !== undefined)
}

function tabBar(page) {
    return Tree.find(page, i => i.position !== undefined && i.contentChildren !== undefined
                                && i.currentIndex !== undefined && i.orientation === undefined)
}

// The pages' titles in the swipe view's order.
function titles(page) {
    return swipeView(page).contentChildren.map(p => p.title)
}

// The labels of the tab bar's buttons, in their order.
function labels(page) {
    const bar = tabBar(page)
    const out = []
    for (let i = 0; i < bar.count; ++i)
        out.push(bar.itemAt(i).title)
    return out
}

// What the tab at `index` shows: the item its loader made.
function content(page, index) {
    const tab = swipeView(page).itemAt(index)
    const loader = Tree.find(tab, i => i.sourceComponent !== undefined && i.item !== undefined)
    return loader ? loader.item : null
}

function currentTitle(page) {
    const view = swipeView(page)
    return view.currentItem ? view.currentItem.title : ""
}

// The tab the view has in place, as the operator sees it (the view places
// its pages at its next polish).
function shownIndex(page) {
    const list = swipeView(page).contentItem
    return Math.round((list.contentX - list.originX) / list.width)
}

// The tab bar's buttons, in their order.
function buttons(page) {
    const bar = tabBar(page)
    const out = []
    for (let i = 0; i < bar.count; ++i)
        out.push(bar.itemAt(i))
    return out
}

function tap(test, page, index) {
    test.mouseClick(buttons(page)[index])
}

// A finger moving across the pages by `dx` (a fraction of the view's width,
// negative towards the next page).
function swipe(test, page, dx) {
    const list = swipeView(page).contentItem
    // A change of tab places the page at the view's next polish; a finger
    // comes after the frame that shows it.
    test.tryCompare(list, "contentX", list.originX + swipeView(page).currentIndex * list.width)
    const y = list.height / 2
    const x0 = dx < 0 ? list.width * 0.95 : list.width * 0.05
    const steps = 10
    test.mousePress(list, x0, y)
    for (let i = 1; i <= steps; ++i)
        test.mouseMove(list, x0 + dx * list.width * i / steps, y, 5)
    test.mouseRelease(list, x0 + dx * list.width, y)
    test.tryVerify(() => !list.moving && !list.flicking && !list.dragging, 5000)
}
