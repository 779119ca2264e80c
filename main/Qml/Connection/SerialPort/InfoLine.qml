import QtQuick
import "../../Components/Text" as Text
import "../../Components/Least.js" as Least

// A label on the left half, its value on the right half; "none" for no value.
Item {
    id: control

    required property string name
    required property string value

    readonly property string none: qsTr("none")

    function valueText(text) {
        return text === "" ? none : text
    }

    width: parent ? parent.width : 0
    height: textName.height

    Text.Name {
        id: textName

        // Half of what the margins leave, the value the other half.
        width: Least.fractionWithin(textName, 1 / 2)
        fontShift: -1
        text: control.name
    }

    Text.Value {
        id: textValue

        anchors.left: textName.right
        anchors.leftMargin: 2
        font.bold: true
        fontShift: textName.fontShift
        opacity: 0.9
        text: control.valueText(control.value)
    }
}
