import QtQuick
import "../../../Components/Enum" as Enum
import "../../../Components/TextField" as TextField

// The line end of the command line: the choice, and the operator's own line end
// while that is the one chosen.
Item {
    id: control

    required property var model
    required property var stack

    anchors.rightMargin: 16
    width: cell.width + (custom.visible ? custom.anchors.leftMargin + custom.width : 0)

    Enum.Cell {
        id: cell
        objectName: "signCell"

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: parent.height
        model: control.model
        stack: control.stack
    }

    TextField.Accepted {
        id: custom
        objectName: "customSign"

        anchors.left: cell.right
        anchors.leftMargin: 8
        anchors.verticalCenter: cell.verticalCenter
        width: 40
        height: modelSize.height.cell
        horizontalAlignment: TextInput.AlignLeft
        visible: control.model.isCustomSign
        value: control.model.customSign

        onSetValue: control.model.customSign = text
    }
}
