import QtQuick
import "../../../../Components/Text" as Text

// "Total files: N" at the right end of the toolbar.
Item {
    id: control

    required property int count

    Text.Value {
        id: value

        anchors.rightMargin: 4
        width: implicitWidth
        color: "white"
        font.bold: true
        fontShift: 4
        text: String(control.count)
    }

    Text.Value {
        id: label

        anchors.left: parent.left
        anchors.right: value.left
        anchors.rightMargin: 8
        // A narrow toolbar wraps the words on two lines: the toolbar's
        // height holds them, a cell's would not.
        height: control.height
        color: value.color
        font.bold: value.font.bold
        fontShift: value.fontShift
        text: qsTr("Total files: ")
    }
}
