import QtQuick
import "../../../../Components/Columns.js" as Columns
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The antenna height in metres, checked against the range the receiver takes.
Item {
    id: control

    required property var modelAntenna
    readonly property string rangeText: qsTr("Heigth must be in the range [%1..%2]")

    // The field takes 30 % of the row and the name the rest less the three
    // margins: each keeps its widest word whole there.
    readonly property real leastWidth: Math.max((Columns.textLeast(label) + 3 * label.anchors.leftMargin) / 0.7,
                                                Columns.fieldLeast(field) / 0.3)

    implicitWidth: parent ? parent.width : 0
    implicitHeight: childrenRect.height

    Text.Name {
        id: label

        anchors.right: field.left
        anchors.rightMargin: anchors.leftMargin
        anchors.verticalCenter: field.verticalCenter
        text: qsTr("Height, m")
    }

    TextField.Accepted2 {
        id: field

        anchors.right: parent.right
        anchors.rightMargin: label.anchors.leftMargin
        width: control.width * 0.3
        value: control.modelAntenna.height
        validator: DoubleValidator {
            bottom: 0.0
            top: 6.55
            decimals: 6
            locale: "en_US"
        }
        onSetValue: control.modelAntenna.height = text

        // Every text the field takes, typed or shown, is checked: a number out
        // of range is reported and the whole edit gives way to the model value.
        onTextChanged: {
            const number = Number(text)
            if (!isNaN(number) && (number < validator.bottom || number > validator.top)) {
                mainModel.error(control.rangeText.arg(validator.bottom).arg(validator.top))
                showValue()
            }
        }
        onActiveFocusChanged: {
            if (!activeFocus && text === "")
                showValue()
        }
    }
}
