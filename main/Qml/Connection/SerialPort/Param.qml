import QtQuick
import "../../Components/Text" as Text
import "../../Components/Enum" as Enum
import "../../Components/Columns.js" as Columns

// One line setting; a click anywhere on the row opens its list.
Item {
    id: control

    required property var model
    required property var stack
    // The name takes the left half; the value, set at the right, the other.
    readonly property real leastWidth: 2 * Math.max(Columns.textLeast(name), cell.widthLeast) + 6

    width: parent ? parent.width : 0
    height: mainModel.collection.style.size.height.cell

    Text.Name {
        id: name

        width: (control.width - 6) / 2
        text: control.model.name
    }

    Enum.Cell {
        id: cell

        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 2
        model: control.model
        stack: control.stack
    }
}
