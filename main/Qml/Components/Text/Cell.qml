import QtQuick
import "../" as Components

Components.Text {
    id: control

    width: parent ? parent.width : 0
    height: modelSize.height.cell
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
}
