import QtQuick
import "../../Components/Text" as Text
import "../../Components/TextField" as TextField
import "../../Components/Columns.js" as Columns

// A name and a free-text field; every edit of the field becomes `value`.
Item {
    id: control

    required property string name
    required property string value
    // The name's part of the row; the field takes the rest.
    readonly property real shareName: 0.6
    property real widthName: width * shareName
    property bool passwordMode: false
    // Each part holds its widest word whole: the name's within the one
    // padding, the field's within its own paddings and the row's margin.
    readonly property real leastWidth: Math.max(Columns.textLeast(textName) / shareName,
                                                (Columns.widestWordIn(textValue.font, textValue.displayText)
                                                 + textValue.leftPadding + textValue.rightPadding + 2) / (1 - shareName))

    width: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    Text.Name {
        id: textName

        width: control.widthName
        text: control.name
    }

    TextField.Edited {
        id: textValue

        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: textName.verticalCenter
        width: control.width - control.widthName
        height: mainModel.collection.style.size.height.cell
        value: control.value
        echoMode: control.passwordMode ? TextInput.Password : TextInput.Normal
        passwordMaskDelay: 300

        onValueChanged: control.value = value
    }
}
