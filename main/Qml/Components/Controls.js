.pragma library

// Sizes of the shared controls, for a row that lays its texts out beside one.
// Each is measured once, on one control kept for it, rather than on a hidden
// copy in every list that needs it.

let switchProbe = null

// The width a switch without a text takes: its track with the style's
// paddings around it.
function switchWidth() {
    if (!switchProbe)
        switchProbe = Qt.createComponent(Qt.resolvedUrl("Switch.qml")).createObject(null, { visible: false })
    return switchProbe.implicitWidth
}
