// The items that open file and folder dialogs keep disabled. Dialogs open in
// turn may share one item: it is enabled again only when the last of them is
// gone, whether it closed or was destroyed while open (a page dropped with
// its dialog, on a disconnection), which a dialog does not report as closing.
.pragma library

const holds = []

// `dialog` has opened: `item` stays disabled until it lets go.
function hold(dialog, item) {
    if (!item || holds.some(h => h.dialog === dialog))
        return
    holds.push({ dialog: dialog, item: item })
    item.enabled = false
}

// `dialog` has shown or hidden itself.
function follow(dialog, item, visible) {
    if (visible)
        hold(dialog, item)
    else
        release(dialog)
}

// `dialog` has closed or is going: its item comes back once no other holds it.
function release(dialog) {
    const at = holds.findIndex(h => h.dialog === dialog)
    if (at < 0)
        return
    const item = holds[at].item
    holds.splice(at, 1)
    if (item && !holds.some(h => h.item === item))
        item.enabled = true
}
