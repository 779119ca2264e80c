import QtQuick
import QtQuick.Controls.Material
import "../" as Components

// A raised group with a heading over content that scrolls by itself; loaded once.
Components.GroupBox {
    id: control

    required property string name
    required property url source
    required property var props
    readonly property bool android: Qt.platform.os === "android"

    Material.elevation: android ? 0 : 1
    Material.accent: mainModel.collection.style.color.general.primary

    Components.Title {
        id: title

        anchors.top: parent.top
        width: parent.width
        height: 35
        name: control.name
    }

    Loader {
        id: content

        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Component.onCompleted: setSource(control.source, control.props)
    }
}
