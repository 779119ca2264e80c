import QtQuick
import "." as Text
import "../Least.js" as Least

Text.Cell {
    id: control

    height: 1.2 * modelSize.height.cell
    anchors.verticalCenter: undefined
    anchors.top: parent ? parent.top : undefined
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    fontShift: 2
    font.bold: true
    color: modelStyle.color.general.tertiary
    // A heading stands on a line of its own.
    readonly property real leastWidth: Least.runsLeast(control)
}
