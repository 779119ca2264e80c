import QtQuick

// The middle of a raised item drawn once more, opaque, in the item's own
// colour, over it: the pixels stay the same, and the renderer skips the part
// of the shadows beneath, most of their area, which a software renderer would
// otherwise shade pixel by pixel. Place it in the item, after its shadow.
Rectangle {
    id: control

    required property Item shadow
    readonly property Rectangle box: shadow.source as Rectangle

    anchors.fill: parent
    anchors.margins: Math.max(box.radius, box.border.width) + 1
    color: box.color
    antialiasing: false
    visible: shadow.visible && color.a === 1
}
