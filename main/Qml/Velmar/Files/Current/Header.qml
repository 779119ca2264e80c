import QtQuick
import "../../../Components/Text" as Text

Rectangle {
    id: control

    required property var modelStyle
    required property real widthCell
    readonly property color colorFont: modelStyle.color.general.primary

    color: modelStyle.color.general.secondary

    Text.Name {
        id: nameText

        width: control.widthCell
        font.bold: true
        fontShift: 1
        color: control.colorFont
        text: qsTr("Name")
    }

    Text.Cell {
        id: createdText

        anchors.left: nameText.right
        anchors.leftMargin: nameText.anchors.leftMargin
        width: control.widthCell
        font.bold: nameText.font.bold
        fontShift: nameText.fontShift
        color: nameText.color
        text: qsTr("Created (UTC)")
    }

    Text.Cell {
        anchors.left: createdText.right
        anchors.leftMargin: nameText.anchors.leftMargin
        width: control.widthCell
        font.bold: nameText.font.bold
        fontShift: nameText.fontShift
        color: nameText.color
        text: qsTr("Size")
    }
}
