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

    // The style's switch indicator, track and handle alike, less the icon image
    // its handle carries for switches with an icon, which none here has: that
    // image, hidden or not, looks its empty icon name up in the system's icon
    // theme, some ten milliseconds for every switch created.
    indicator: Rectangle {
        id: indicator

        // What the style's own indicator carries: its switch.
        readonly property Item control: control
        property alias handle: handle
        readonly property real checkedSize: handle.checkedSize / handle.largestSize
        readonly property real uncheckedSize: handle.normalSize / handle.largestSize

        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 48
        height: 26
        radius: height / 2
        color: control.enabled
               ? (control.checked ? control.Material.switchCheckedTrackColor : control.Material.switchUncheckedTrackColor)
               : (control.checked ? control.Material.switchDisabledCheckedTrackColor
                                  : control.Material.switchDisabledUncheckedTrackColor)
        border.width: 2
        border.color: control.enabled
                      ? (control.checked ? control.Material.switchCheckedTrackColor : control.Material.switchUncheckedHandleColor)
                      : (control.checked ? control.Material.switchDisabledCheckedTrackColor
                                         : control.Material.switchDisabledUncheckedTrackBorderColor)

        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }

        Behavior on border.color {
            ColorAnimation {
                duration: 200
            }
        }

        Rectangle {
            id: handle

            readonly property int offset: 2
            readonly property bool hasIcon: control.icon.name.length > 0 || control.icon.source.toString().length > 0
            readonly property real normalSize: !hasIcon ? control.Material.switchNormalHandleHeight : checkedSize
            readonly property real checkedSize: control.Material.switchCheckedHandleHeight
            readonly property real largestSize: control.Material.switchLargestHandleHeight

            x: Math.max(offset, Math.min(parent.width - offset - width, control.visualPosition * parent.width - (width / 2)))
            y: (parent.height - height) / 2
            width: 24
            height: 24
            radius: width / 2
            color: control.enabled
                   ? (control.checked ? control.switchCheckedHandleColor
                                      : control.hovered ? control.Material.switchUncheckedHoveredHandleColor
                                                        : control.Material.switchUncheckedHandleColor)
                   : (control.checked ? control.Material.switchDisabledCheckedHandleColor
                                      : control.Material.switchDisabledUncheckedHandleColor)
            scale: control.down ? (control.checked ? 0.9 : 0.8)
                                : (control.checked ? indicator.checkedSize : indicator.uncheckedSize)

            Behavior on x {
                enabled: !control.pressed

                SmoothedAnimation {
                    duration: 300
                }
            }

            Behavior on scale {
                NumberAnimation {
                    duration: 100
                }
            }

            Behavior on color {
                ColorAnimation {
                    duration: 200
                }
            }
        }

        Ripple {
            x: handle.x + handle.width / 2 - width / 2
            y: handle.y + handle.height / 2 - height / 2
            width: 28
            height: 28
            pressed: control.pressed
            active: enabled && (control.down || control.visualFocus || control.hovered)
            color: control.checked ? control.Material.highlightedRippleColor : control.Material.rippleColor
        }
    }
}
