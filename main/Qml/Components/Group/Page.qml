import QtQuick
import QtQuick.Controls.Material
import "../" as Components

// The framed drill-down page of the desktop.
Components.GroupBox {
    id: control

    required property string name
    required property var stack
    required property url source
    required property var props

    Material.elevation: 1
    Material.accent: mainModel.collection.style.color.general.primary

    Components.Page {
        anchors.fill: parent
        name: control.name
        stack: control.stack
        source: control.source
        props: control.props
    }
}
