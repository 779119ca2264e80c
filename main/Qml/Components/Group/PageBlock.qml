import QtQuick
import QtQuick.Controls.Material
import "../" as Components

// A framed drill-down page whose content scrolls in a Components.Block.
Components.GroupBox {
    id: control

    required property string name
    required property var stack
    required property url source
    required property var props
    property bool dynamicHeight: true

    Material.elevation: 1
    Material.accent: mainModel.collection.style.color.general.primary

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Escape)
            return
        event.accepted = true
        if (title.isTop())
            stack.pop()
    }

    Component.onCompleted: forceActiveFocus()

    Components.PageTitle {
        id: title

        anchors.top: parent.top
        width: parent.width
        height: 35
        name: control.name
        stack: control.stack
    }

    Components.Block {
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        // Into the frame's right padding, where the scroll bar stands.
        width: parent.width + control.rightPadding
        barRoom: control.rightPadding
        source: control.source
        props: control.props
        dynamicHeight: control.dynamicHeight
    }
}
