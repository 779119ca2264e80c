import QtQuick
import "../../../../../Components/Text" as Text
import "../../../../../Components/TextField" as TextField
import "../../../../../Components/Least.js" as Least

// A slot setting: its name and a field that writes a changed text when editing ends.
Item {
    id: control

    required property var param
    // The part of the width the field takes; the name has the rest.
    readonly property real shareField: 0.3

    TextField.Accepted {
        id: field

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: 2
        width: Least.fraction(field, control.shareField)
        value: control.param.value === undefined || control.param.value === null ? "" : String(control.param.value)

        onSetValue: Reflect.set(control.param, "value", text)
    }

    Text.Name {
        id: name

        anchors.right: field.left
        anchors.rightMargin: 2
        anchors.verticalCenter: field.verticalCenter
        height: field.height
        text: control.param.name ?? ""
    }
}
