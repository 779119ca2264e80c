import QtQuick
import QtQuick.Controls.Material
import "../" as Components
import "../Columns.js" as Columns

// A raised group with a heading over content that scrolls by itself; loaded once.
Components.GroupBox {
    id: control

    required property string name
    required property url source
    required property var props
    readonly property bool android: Qt.platform.os === "android"

    // Its heading's widest word and its content's rows.
    readonly property var rows: Columns.rowsLeast(content.item)
    contentLeast: Math.max(title.leastWidth, rows.least)
    measured: content.item !== null && rows.measured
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
