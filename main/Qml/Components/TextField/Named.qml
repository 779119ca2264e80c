import QtQuick
import "../Least.js" as Least
import "../Text" as Text
import "." as TextField

// A parameter row of a name and the field of its value: the field 30 % of
// the row at its right, the name in the rest, each 2 px clear of the row's
// edges and of the other; where the row is too narrow for that proportion,
// each keeps its own least width. The field shows the member `member` of
// `model` and writes its text there when an edit is finished. A row given
// `rangeText` checks every text its field takes against its validator's
// bottom and top.
Item {
    id: control

    required property string name
    required property var model
    required property string member
    property alias validator: field.validator
    // What a number out of range reports, its bottom as %1 and its top as %2.
    property string rangeText: ""

    // Told to the containers that take a row at its word: what the name, the
    // field and their margins need side by side.
    readonly property real leastWidth: Least.drawn(control)

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Name {
        id: label

        anchors.right: field.left
        anchors.rightMargin: anchors.leftMargin
        anchors.verticalCenter: field.verticalCenter
        text: control.name
    }

    TextField.Accepted2 {
        id: field

        anchors.right: parent.right
        anchors.rightMargin: label.anchors.leftMargin
        width: Least.fraction(field, 0.3)
        value: control.model[control.member]

        onSetValue: control.model[control.member] = text

        // Every text the field takes, typed or shown, is checked: a number out
        // of range is reported and the whole edit gives way to the model value.
        onTextChanged: {
            const number = Number(text)
            if (control.rangeText !== "" && !isNaN(number) && (number < validator.bottom || number > validator.top)) {
                mainModel.error(control.rangeText.arg(validator.bottom).arg(validator.top))
                showValue()
            }
        }
        // A range has no empty value: the model's comes back.
        onActiveFocusChanged: {
            if (control.rangeText !== "" && !activeFocus && text === "")
                showValue()
        }
    }
}
