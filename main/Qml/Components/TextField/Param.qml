import QtQuick
import "." as TextField
import "../Text" as Text
import "../Least.js" as Least

Item {
    id: control

    required property var param
    // The value's part of the row (the name's is the rest), but neither
    // narrower than its text needs: the name on two lines at most.
    property real shareValue: 0.3
    property real widthValue: Least.fraction(textField, shareValue)
    // The name takes what the field leaves, less the gap between them.
    property real widthName: name.width
    property var valueValidator: null
    property string valueMask: ""
    property real valueMaxLength: 32767
    property bool passwordMode: false

    // The name, the field and the margins along their line.
    readonly property real leastWidth: Least.drawn(control)

    signal checkValid(string text)
    signal valid()
    signal outOfBounds()

    width: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    onOutOfBounds: textField.showValue()

    Text.Name {
        id: name

        anchors.right: textField.left
        anchors.rightMargin: anchors.leftMargin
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
