import QtQuick
import "../../Components/Text" as Text
import "../../Components/TextField" as TextField
import "../../Components/Least.js" as Least

// A name and a free-text field; every edit of the field becomes `value`.
Item {
    id: control

    required property string name
    required property string value
    // The name's part of the row; the field takes the rest.
    readonly property real shareName: 0.6
    property real widthName: Least.fraction(textName, shareName)
    property bool passwordMode: false

    width: parent ? parent.width : 0
    implicitHeight: mainModel.collection.style.size.height.cell

    Text.Name {
        id: textName

        width: control.widthName
        text: control.name
    }

    TextField.Edited {
        id: textValue

        // As wide as the row less the name's width: its box starts under
        // the name's last 4 px, the name's left margin and its own right one.
        anchors.left: textName.right
        anchors.leftMargin: -4
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: textName.verticalCenter
        height: mainModel.collection.style.size.height.cell
        value: control.value
        echoMode: control.passwordMode ? TextInput.Password : TextInput.Normal
        passwordMaskDelay: 300

        onValueChanged: control.value = value
    }
}
