import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Controls.Material as Ctrls

Ctrls.ProgressBar {
    id: control

    // The bar draws at whatever height it is given; this only keeps an unsized bar visible.
    implicitHeight: 4
    Material.accent: mainModel.collection.style.color.general.primary

    contentItem: ProgressBarImpl {
        implicitHeight: control.height
        scale: control.mirrored ? -1 : 1
        color: control.Material.accentColor
        progress: control.position
        indeterminate: control.visible && control.indeterminate
    }

    background: Rectangle {
        implicitWidth: 200
        height: control.height
        color: Qt.rgba(control.Material.accentColor.r, control.Material.accentColor.g,
                       control.Material.accentColor.b, 0.25)
    }
}
