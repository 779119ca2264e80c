import QtQuick
import "." as TextField
import "../Text" as Text
import "../Columns.js" as Columns

Item {
    id: control

    required property var param
    property real widthValue: width * 0.3
    property real widthName: width - widthValue - 4
    property var valueValidator: null
    property string valueMask: ""
    property real valueMaxLength: 32767
    property bool passwordMode: false

    // The name's widest word and the value's, each whole in its box.
    readonly property real leastWidth: 4 + 2 * Columns.padding(name.font) + Columns.widestWordIn(name.font, name.text)
                                       + Columns.widestWordIn(textField.font, textField.text)
                                       + textField.leftPadding + textField.rightPadding

    signal checkValid(string text)
    signal valid()
    signal outOfBounds()

    implicitWidth: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    onOutOfBounds: textField.showValue()

    Text.Name {
        id: name

        width: control.widthName
        height: control.height
        anchors.verticalCenter: textField.verticalCenter
        text: control.param.name ?? ""
    }

    TextField.Accepted {
        id: textField

        width: control.widthValue
        height: control.height
        anchors.right: parent.right
        value: control.param.value === undefined || control.param.value === null ? "" : String(control.param.value)
        validator: control.valueValidator
        inputMask: control.valueMask
        maximumLength: control.valueMaxLength
        echoMode: control.passwordMode ? TextInput.Password : TextInput.Normal
        passwordMaskDelay: 300
        inputMethodHints: control.passwordMode ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                                               : Qt.ImhNone

        onTextEdited: control.checkValid(text)
        onSetValue: {
            // Reflect.set: a plain assignment site that has written a literal
            // param notifies a model param's change twice on its next write.
            Reflect.set(control.param, "value", text)
            control.valid()
        }
    }
}
