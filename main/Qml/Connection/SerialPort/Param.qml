import QtQuick
import "../../Components/Text" as Text
import "../../Components/Enum" as Enum

// One line setting; a click anywhere on the row opens its list.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: mainModel.collection.style.size.height.cell

    Text.Name {
        width: (control.width - 6) / 2
        text: control.model.name
    }

    Enum.Cell {
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 2
        model: control.model
        stack: control.stack
    }
}
