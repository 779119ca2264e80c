import QtQuick
import "../../Components/Text" as Text
import "../../Components/Columns.js" as Columns

// A label on the left half, its value on the right half; "none" for no value.
Item {
    id: control

    required property string name
    required property string value

    readonly property string none: qsTr("none")
    // The label and the value each take half the row, 6 px apart, and each
    // stands whole on the two lines its box holds.
    readonly property real leastWidth: 6 + 2 * Math.max(Columns.twoLinesLeast(textName),
                                                        Columns.twoLinesLeast(textValue))

    function valueText(text) {
        return text === "" ? none : text
    }

    width: parent ? parent.width : 0
    height: textName.height

    Text.Name {
        id: textName

        width: (control.width - 6) / 2
        fontShift: -1
        text: control.name
    }

    Text.Value {
        id: textValue

        width: textName.width
        font.bold: true
        fontShift: textName.fontShift
        opacity: 0.9
        text: control.valueText(control.value)
    }
}
