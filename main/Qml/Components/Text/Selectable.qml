import QtQuick
import "../" as Components

Components.Text {
    id: control

    required property bool selected

    height: parent ? parent.height : 0
    anchors.leftMargin: 2
    anchors.rightMargin: 2
    fontShift: selected ? 2 : 0
    font.bold: selected
    color: selected ? "white" : "black"
}
