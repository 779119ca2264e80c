import QtQuick
import "../../../Components" as Components
import "../../../Components/Columns.js" as Columns

// A name on the left and its value on the right, each wrapping as far as it needs.
Item {
    id: control

    required property string name
    required property string value
    // The name and the value each take half the line.
    readonly property real leastWidth: 2 * Math.max(Columns.textLeast(textName), Columns.textLeast(textValue))

    width: parent ? parent.width : 0
    implicitHeight: childrenRect.height

    Components.Text {
        id: textName

        anchors.left: parent.left
        width: parent.width / 2
        height: implicitHeight
        maximumLineCount: undefined
        horizontalAlignment: Text.AlignLeft
        color: "grey"
        font.bold: true
        text: control.name
    }

    Components.Text {
        id: textValue

        anchors.right: parent.right
        width: textName.width
        height: implicitHeight
        maximumLineCount: undefined
        horizontalAlignment: Text.AlignRight
        color: textName.color
        font.bold: textName.font.bold
        text: control.value
    }
}
