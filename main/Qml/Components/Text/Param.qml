import QtQuick
import "." as Text

Item {
    id: control

    required property var param
    property real widthValue: width * 0.3
    property real widthName: width - widthValue

    implicitWidth: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    Text.Name {
        width: control.widthName
        text: control.param.name ?? ""
    }

    Text.Value {
        width: control.widthValue
        text: control.param.value ?? ""
    }
}
