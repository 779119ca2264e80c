import QtQuick
import "../../../Components/Text" as Text

Rectangle {
    id: control

    required property var modelStyle
    required property real widthCell
    readonly property color colorFont: modelStyle.color.general.primary
    // The columns' widths, where they are not all `widthCell`: a table
    // narrower than three of its widest column.
    property var widths: [widthCell, widthCell, widthCell]
    // The titles and the cells they stand in, for their columns to be measured.
    readonly property var titles: [nameText.text, createdText.text, sizeText.text]
    readonly property var cells: [nameText, createdText, sizeText]

    color: modelStyle.color.general.secondary

    Text.Name {
        id: nameText

        width: control.widths[0]
        font.bold: true
        fontShift: 1
        color: control.colorFont
        text: qsTr("Name")
    }

    Text.Cell {
        id: createdText

        anchors.left: nameText.right
        anchors.leftMargin: nameText.anchors.leftMargin
        width: control.widths[1]
        font.bold: nameText.font.bold
        fontShift: nameText.fontShift
        color: nameText.color
        text: qsTr("Created (UTC)")
    }

    Text.Cell {
        id: sizeText

        anchors.left: createdText.right
        anchors.leftMargin: nameText.anchors.leftMargin
        anchors.right: parent.right
        anchors.rightMargin: nameText.anchors.leftMargin
        font.bold: nameText.font.bold
        fontShift: nameText.fontShift
        color: nameText.color
        text: qsTr("Size")
    }
}
