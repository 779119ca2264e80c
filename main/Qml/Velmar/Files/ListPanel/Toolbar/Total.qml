import QtQuick
import "../../../../Components/Text" as Text

// "Total files: N" at the right of the toolbar.
Item {
    id: control

    required property int count

    Text.Value {
        id: label

        anchors.left: parent.left
        anchors.right: number.left
        anchors.rightMargin: 8
        width: undefined
        color: number.color
        font.bold: number.font.bold
        fontShift: number.fontShift
        text: qsTr("Total files: ")
    }

    Text.Value {
        id: number

        anchors.rightMargin: 4
        width: undefined
        color: "white"
        font.bold: true
        fontShift: 4
        text: String(control.count)
    }
}
