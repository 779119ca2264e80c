import QtQuick
import "../Text" as Text
import "../../Toolbar" as Toolbar

// Column heads of the message list and the button that clears the choice.
Rectangle {
    id: control

    required property real widthDescription
    required property real widthName

    signal unselectAll()

    color: mainModel.collection.style.color.general.tertiary

    Text.Name {
        id: nameHead

        width: control.widthName
        color: descriptionHead.color
        font.bold: descriptionHead.font.bold
        text: qsTr("Name")
    }

    Text.Title {
        id: descriptionHead

        anchors.left: nameHead.right
        width: control.widthDescription
        color: "white"
        text: qsTr("Description")
    }

    Item {
        anchors.right: parent.right
        width: nameHead.width
        height: control.height

        Toolbar.PageButton {
            anchors.right: parent.right
            anchors.rightMargin: (control.height - height) / 2
            height: control.height * 0.7
            width: height
            srcUp: "qrc:/assets/eraseU.svg"
            srcFocus: "qrc:/assets/eraseF.svg"
            srcDisable: "qrc:/assets/eraseX.svg"

            onClicked: control.unselectAll()
        }
    }
}
