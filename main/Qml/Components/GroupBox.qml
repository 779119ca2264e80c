import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import "." as Components
import "Least.js" as Least
import "Elevation" as Elevation

// The Material group box, its raised background drawn without offscreen layers
// (see Components.Elevation): the same pixels for a fraction of the memory and
// time, which every raised group of every page shares.
GroupBox {
    id: control

    // What the group holds needs the widest least width its rows tell (a
    // heading, a table, a block of rows), and the group that within its
    // frame; the texts of it that no row measures may not have that room.
    readonly property var rows: Least.rowsLeast(contentItem)
    readonly property real contentLeast: rows.least
    readonly property var unmeasured: rows.unmeasured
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
