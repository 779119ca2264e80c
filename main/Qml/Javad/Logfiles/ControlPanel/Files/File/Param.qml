import QtQuick
import "../../../../../Components/Columns.js" as Columns
import "../../../../../Components/Text" as Text
import "../../../../../Components/TextField" as TextField

// A slot setting: its name and a field that writes a changed text when editing ends.
Item {
    id: control

    required property var param
    // The part of the width the field takes; the name has the rest.
    readonly property real shareField: 0.3
    // The width at which the field holds its text and the name its two
    // lines whole, within their margins.
    readonly property real leastWidth: Math.max(Columns.fieldLeast(field) / shareField,
                                                (Columns.twoLinesLeast(name) + name.anchors.leftMargin
                                                 + name.anchors.rightMargin + field.anchors.rightMargin)
                                                / (1 - shareField))

    TextField.Accepted {
        id: field

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: 2
        width: control.width * control.shareField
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
