import QtQuick
import "../Columns.js" as Columns
import "../Least.js" as Least
import "../Text" as Text
import "." as Enum

// A parameter row: the name on the left, the enumeration cell in the right half.
Item {
    id: control

    required property var model
    required property var stack
    property string name: model?.name ?? ""
    // The value's part of the row (the name's is the rest), but neither
    // narrower than it needs. The cell keeps its value's letters a space clear
    // of the name, so the name needs no room of its own beside them: only its
    // margin from the row's edge, as much again, and the cell's margin.
    property real shareValue: 0.5
    property real widthValue: Columns.share(width, [1 - shareValue, shareValue], [nameNeed, enum_.widthLeast], true)[1]
    property real widthName: width - widthValue - label.anchors.leftMargin - enum_.anchors.rightMargin
    // The name on two lines at most beside it, and the cell's least, each whole.
    readonly property real nameNeed: Least.inColumn(label, Least.textLeast(label) - 2 * Least.padding(label.font))
                                     + enum_.anchors.rightMargin
    readonly property real leastWidth: nameNeed + enum_.widthLeast

    width: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    Text.Name {
        id: label

        anchors.verticalCenter: enum_.verticalCenter
        width: control.widthName
        height: control.height
        text: control.name
    }

    Enum.Cell {
        id: enum_

        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.top: parent.top
        width: control.widthValue
        clearance: reach + 2 * Least.padding(label.font)
        name: control.name
        model: control.model
        stack: control.stack
    }
}
