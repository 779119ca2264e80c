import QtQuick
import "../../Components/Text" as Text
import "../../Components/Enum" as Enum
import "../../Components/Least.js" as Least

// One line setting; a click anywhere on the row opens its list.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: mainModel.collection.style.size.height.cell

    Text.Name {
        id: name

        // The left half of what the row's margins leave.
        width: Least.fractionWithin(name, 1 / 2)
        text: control.model.name
    }

    Enum.Cell {
        id: cell

        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 2
        // The cell spans the row, under the name: its value, set at the
        // right, keeps clear of the name's words.
        clearance: Least.inPlace(name) - anchors.leftMargin
        model: control.model
        stack: control.stack
    }
}
