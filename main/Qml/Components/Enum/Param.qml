import QtQuick
import "../Text" as Text
import "." as Enum

// A parameter row: the name on the left, the enumeration cell in the right half.
Item {
    id: control

    required property var model
    required property var stack
    property string name: model?.name ?? ""
    property real widthValue: width * 0.5
    property real widthName: width - widthValue - 4

    implicitWidth: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    Text.Name {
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
        name: control.name
        model: control.model
        stack: control.stack
    }
}
