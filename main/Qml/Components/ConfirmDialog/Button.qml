import QtQuick
import QtQuick.Controls.Material
import "../" as Components

Components.Button {
    id: control

    implicitWidth: 110
    implicitHeight: 46
    roundedScale: Material.ExtraSmallScale
}
