import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as Ctrls

Ctrls.Switch {
    id: control

    property var switchCheckedHandleColor: Material.switchCheckedHandleColor

    rightPadding: 2
    opacity: 0.8
    Material.accent: mainModel.collection.style.color.general.primary

    indicator: SwitchIndicator {
        id: indicator

        readonly property real checkedSize: handle.checkedSize / handle.largestSize
        readonly property real uncheckedSize: handle.normalSize / handle.largestSize

        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 48
        height: 26
        control: control

        handle.width: 24
        handle.height: 24
        handle.scale: control.down ? (control.checked ? 0.9 : 0.8)
                                   : (control.checked ? checkedSize : uncheckedSize)
        handle.color: control.enabled
                      ? (control.checked ? control.switchCheckedHandleColor
                                         : control.hovered ? control.Material.switchUncheckedHoveredHandleColor
                                                           : control.Material.switchUncheckedHandleColor)
                      : (control.checked ? control.Material.switchDisabledCheckedHandleColor
                                         : control.Material.switchDisabledUncheckedHandleColor)

        Ripple {
            x: indicator.handle.x + indicator.handle.width / 2 - width / 2
            y: indicator.handle.y + indicator.handle.height / 2 - height / 2
            width: 28
            height: 28
            pressed: control.pressed
            active: enabled && (control.down || control.visualFocus || control.hovered)
            color: control.checked ? control.Material.highlightedRippleColor : control.Material.rippleColor
        }
    }
}
