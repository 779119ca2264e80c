import QtQuick
import "../../../Components" as Components
import "../../../Components/Columns.js" as Columns

// A stage's instruction, on as many lines as it needs.
Components.Text {
    id: control

    // Its widest word within its margins.
    readonly property real leastWidth: Columns.textLeast(control) + anchors.leftMargin + anchors.rightMargin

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
