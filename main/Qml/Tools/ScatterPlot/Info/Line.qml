import QtQuick
import "../../../Components" as Components
import "../../../Components/Least.js" as Least

// A name on the left and its value on the right, each wrapping as far as it needs.
Item {
    id: control

    required property string name
    required property string value

    width: parent ? parent.width : 0
    implicitHeight: childrenRect.height

    Components.Text {
        id: textName

        anchors.left: parent.left
        // Half the line; the value the other half.
        width: Least.fraction(textName, 1 / 2)
        height: implicitHeight
        maximumLineCount: undefined
        horizontalAlignment: Text.AlignLeft
        color: "grey"
        font.bold: true
        text: control.name
    }

    Components.Text {
        id: textValue

        anchors.left: textName.right
        anchors.right: parent.right
        height: implicitHeight
        maximumLineCount: undefined
        horizontalAlignment: Text.AlignRight
        color: textName.color
        font.bold: textName.font.bold
        text: control.value
    }
}
