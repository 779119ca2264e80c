import QtQuick
import "." as TextField
import "../Text" as Text
import "../Columns.js" as Columns
import "../Least.js" as Least

Item {
    id: control

    required property var param
    // The value's part of the row (the name's is the rest), but neither
    // narrower than its text needs: the name on two lines at most, with its
    // margin from the row's edge and as much clear of the field.
    property real shareValue: 0.3
    readonly property real nameNeed: Least.inColumn(name)
    readonly property real valueNeed: Least.inPlace(textField)
    property real widthValue: Columns.share(width, [1 - shareValue, shareValue], [nameNeed, valueNeed], true)[1]
    // What the field leaves the name, less its margin either side.
    property real widthName: width - widthValue - 2 * name.anchors.leftMargin
    property var valueValidator: null
    property string valueMask: ""
    property real valueMaxLength: 32767
    property bool passwordMode: false

    // The name and the field side by side, each whole.
    readonly property real leastWidth: nameNeed + valueNeed

    signal checkValid(string text)
    signal valid()
    signal outOfBounds()

    width: parent ? parent.width : 0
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
