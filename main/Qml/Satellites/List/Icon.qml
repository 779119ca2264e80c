import QtQuick
import "." as List

// The first cell of a satellite row: one cell (the row's `widthCell`) wide
// at the row's left edge, as high as the row, its system's icon (the row's
// `systemImage`) in the middle.
Item {
    id: control

    property string image: parent?.systemImage ?? ""

    anchors.left: parent ? parent.left : undefined
    width: parent?.widthCell ?? 0
    height: parent ? parent.height : 0

    List.Image {
        source: control.image
    }
}
