import QtQuick
import QtQuick.Controls.Material
import "../" as Components

// A raised group with a heading over a Components.Block.
Components.GroupBox {
    id: control

    required property string name
    required property url source
    required property var props
    readonly property bool android: Qt.platform.os === "android"
    property bool dynamicHeight: true
    property bool hideBlock: false

    Material.elevation: android ? 0 : 1
    Material.accent: mainModel.collection.style.color.general.primary

    Components.Title {
        id: title

        anchors.top: parent.top
        width: parent.width
        height: 35
        name: control.name
    }

    Components.Block {
        id: block

        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        // Into the frame's right padding, where the scroll bar stands.
        width: parent.width + control.rightPadding
        barRoom: control.rightPadding
        source: control.source
        props: control.props
        dynamicHeight: control.dynamicHeight
        hideBlock: control.hideBlock
    }
}
