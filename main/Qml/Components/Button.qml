import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as Ctrls
import "." as Components
import "Elevation" as Elevation

Ctrls.Button {
    id: control

    readonly property var modelSize: mainModel.collection.style.size
    property int roundedScale: Material.SmallScale

    implicitHeight: modelSize.height.button
    leftPadding: 2
    rightPadding: 2
    font.capitalization: Font.MixedCase
    font.pointSize: modelSize.text.button
    Material.roundedScale: roundedScale
    Material.elevation: down ? 2 : 0

    // The style's background, its shadow drawn without offscreen layers (see
    // Components.Elevation).
    background: Rectangle {
        id: background

        implicitWidth: 64
        implicitHeight: control.Material.buttonHeight

        radius: control.Material.roundedScale === Material.FullScale ? height / 2 : control.Material.roundedScale
        color: control.Material.buttonColor(control.Material.theme, control.Material.background,
                                            control.Material.accent, control.enabled, control.flat,
                                            control.highlighted, control.checked)

        layer.enabled: shadow.active && !shadow.drawn
        layer.effect: RoundedElevationEffect {
            elevation: control.Material.elevation
            roundedScale: control.background.radius
        }

        Components.Elevation {
            id: shadow

            source: background
            elevation: control.Material.elevation
            active: control.enabled && background.color.a > 0 && !control.flat
        }

        Elevation.Cover {
            shadow: shadow
        }

        Ripple {
            clip: true
            clipRadius: parent.radius
            width: parent.width
            height: parent.height
            pressed: control.pressed
            anchor: control
            active: enabled && (control.down || control.visualFocus || control.hovered)
            color: control.flat && control.highlighted ? control.Material.highlightedRippleColor
                                                       : control.Material.rippleColor
        }
    }
}
