import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The Material shadow of a raised rounded rectangle, drawn straight into the
// window beneath it: place it inside that rectangle. The style draws the same
// three box shadows through two offscreen layers per raised item (the item,
// then item and shadows with a 100-pixel margin), megabytes and a render pass
// each on a software renderer, and instantiates its effect for hidden items
// too. The elevations the pages use are drawn here; for others `drawn` is
// false and the item keeps the style's layered effect.
Item {
    id: control

    required property Item source
    required property int elevation
    // Whether the style would raise the item now (its layer condition).
    required property bool active

    // The style's offset, blur and spread of each of the three shadows.
    readonly property var shadows: [
        [[0, 0, 0], [0, 0, 0], [0, 0, 0]],
        [[1, 3, 0], [1, 1, 0], [2, 1, -1]],
        [[1, 5, 0], [2, 2, 0], [3, 1, -2]]
    ]
    readonly property bool drawn: elevation >= 0 && elevation < shadows.length
    readonly property var shadow: shadows[drawn ? elevation : 0]
    // Rounded items get stronger shadows with a sharper blur, as the style's
    // rounded effect gives them; square ones the plain values.
    readonly property bool rounded: source.radius > 0
    readonly property real strength: rounded
        ? Math.max(0.05, 0.95 - elevation * (source.radius > Material.ExtraSmallScale ? 0.1 : 0.3)) : 0.05

    // Made the first time the item is in sight: the raised items of dialogs
    // and pages not shown cost nothing until then.
    property bool seen: false

    function blur(i) {
        const plain = shadow[i][1]
        return rounded && elevation > 0 ? Math.max(1, Math.floor(plain / 4)) : plain
    }

    anchors.fill: parent
    z: -1
    visible: drawn && active

    // A latch, not a handler: written only as the item comes into sight,
    // never while its component is being torn down.
    Binding on seen {
        when: control.visible
        value: true
        restoreMode: Binding.RestoreNone
    }

    Repeater {
        model: control.seen ? [0.2, 0.14, 0.12] : []

        BoxShadow {
            required property int index
            required property real modelData

            offsetY: control.shadow[index][0]
            blurRadius: control.blur(index)
            spreadRadius: control.shadow[index][2]
            strength: control.strength
            color: Qt.rgba(0, 0, 0, modelData)
            fullWidth: false
            fullHeight: false
            source: control.source
        }
    }
}
