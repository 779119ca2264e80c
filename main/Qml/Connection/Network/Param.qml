import QtQuick
import "../../Components/Text" as Text
import "../../Components/TextField" as TextField

// A name and a free-text field; every edit of the field becomes `value`.
Item {
    id: control

    required property string name
    required property string value
    property real widthName: width * 0.6
    property bool passwordMode: false

    implicitWidth: parent ? parent.width : 0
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
