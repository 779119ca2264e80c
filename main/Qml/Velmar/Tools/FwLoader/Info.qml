import QtQuick
import "../../../Components" as Components

// A stage's instruction, on as many lines as it needs.
Components.Text {
    id: control

    anchors.top: parent.top
    anchors.left: parent.left
    anchors.leftMargin: 2
    anchors.right: parent.right
    anchors.rightMargin: 2
    horizontalAlignment: Text.AlignLeft
    font.bold: true
    fontShift: 2
    maximumLineCount: undefined
}
