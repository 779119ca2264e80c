import QtQuick
import "../../../../../../Components/TextField" as TextField

// The text field of a degree, minute or second item. The operator's edits are
// handed up as `param` at once; whatever the model then holds is shown again,
// so a value it reports later (after "Fix Auto") shows too, and is never
// handed back.
TextField.Edited {
    id: control

    required property string param
    // Setting a mask rewrites the text and reports it as an edit; that is no
    // edit of the operator's and must not reach the model.
    property string maskApplied: ""

    signal handedUp(string text)

    value: param
    // A few digits wide: digits a point smaller than the labels' fit in.
    fontShift: -2

    Component.onCompleted: maskApplied = inputMask

    onInputMaskChanged: mask => {
        maskApplied = mask
        value = Qt.binding(() => control.param)
        showValue()
    }

    onValueChanged: {
        if (inputMask !== maskApplied)
            return
        if (param !== value)
            handedUp(value)
        value = Qt.binding(() => control.param)
    }
}
