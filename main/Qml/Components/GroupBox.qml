import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import "." as Components
import "Elevation" as Elevation

// The Material group box, its raised background drawn without offscreen layers
// (see Components.Elevation): the same pixels for a fraction of the memory and
// time, which every raised group of every page shares.
GroupBox {
    id: control

    // The least width of what the group holds, where it tells one: the
    // group's own least width is that within its frame.
    property real contentLeast: 0
    // Whether that is what its content needs: a content that tells none
    // leaves the group only its frame's and its heading's.
    property bool measured: false
    readonly property real leastWidth: contentLeast + leftPadding + rightPadding

    background: Rectangle {
        id: background

        y: control.topPadding - control.bottomPadding
        width: parent.width
        height: parent.height - control.topPadding + control.bottomPadding

        radius: control.Material.roundedScale
        color: control.Material.elevation > 0 ? control.Material.backgroundColor : "transparent"
        border.color: control.Material.frameColor

        layer.enabled: shadow.active && !shadow.drawn
        layer.effect: RoundedElevationEffect {
            elevation: control.Material.elevation
            roundedScale: control.background.radius
        }

        Components.Elevation {
            id: shadow

            source: background
            elevation: control.Material.elevation
            active: control.enabled && control.Material.elevation > 0
        }

        Elevation.Cover {
            shadow: shadow
        }
    }
}
