import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as Ctrls

Ctrls.CheckBox {
    id: control

    clip: true
    padding: 0
    horizontalPadding: 0
    verticalPadding: 0
    font.bold: true
    Material.accent: mainModel.collection.style.color.general.primary

    indicator: CheckIndicator {
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control
    }
}
