import QtQuick
import "." as Components

Rectangle {
    id: control

    required property var section
    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelColorGeneral: modelStyle.color.general

    implicitWidth: parent ? parent.width : 0
    implicitHeight: modelStyle.size.height.cell
    color: modelColorGeneral.secondary

    Components.Text {
        anchors.fill: parent
        text: control.section === undefined || control.section === null ? "" : String(control.section)
        font.bold: true
        color: control.modelColorGeneral.primary
    }
}
