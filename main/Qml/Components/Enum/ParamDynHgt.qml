import QtQuick
import "../Text" as Text
import "../Columns.js" as Columns
import "../Least.js" as Least
import "." as Enum

// A parameter row whose name wraps onto as many lines as it needs.
Item {
    id: control

    required property var model
    required property var stack
    property string name: model?.name ?? ""
    // The value's part of the row (the name's is the rest), but neither
    // narrower than it needs: the name wraps between its runs beside the
    // cell's least, with the margins either side of it.
    property real shareValue: 0.5
    readonly property real nameNeed: Least.inColumn(name, Least.runsLeast(name)) + enum_.anchors.rightMargin
    property real widthValue: Columns.share(width, [1 - shareValue, shareValue], [nameNeed, enum_.widthLeast], true)[1]
    // The name ends where the cell begins.
    property real widthName: width - widthValue - name.anchors.leftMargin - enum_.anchors.rightMargin

    readonly property real leastWidth: nameNeed + enum_.widthLeast

    width: parent ? parent.width : 0
    // The row holds both the wrapped name and the cell, so rows stacked under
    // it never overlap either.
    height: Math.max(name.height, enum_.height)

    Text.Name {
        id: name

        // Centred on the cell while it fits beside it; a taller name starts at
        // the row's top instead of rising above it.
        anchors.verticalCenter: undefined
        y: Math.max(0, (enum_.height - height) / 2)
        width: control.widthName
        height: implicitHeight
        maximumLineCount: undefined
        text: control.name
    }

    Enum.Cell {
        id: enum_

        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.top: parent.top
        width: control.widthValue
        name: control.name
        model: control.model
        stack: control.stack
    }
}
