import QtQuick
import "../../../Components/Columns.js" as Columns
import "../../../Components/Text" as Text

Rectangle {
    id: control

    required property var modelStyle
    required property real widthCell
    readonly property color colorFont: modelStyle.color.general.primary
    // Three equal columns, 8 px of the row no column's: each title's widest word whole.
    readonly property real leastWidth: 3 * Math.max(Columns.textLeast(nameText), Columns.textLeast(createdText),
                                                    Columns.textLeast(sizeText)) + 8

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
        id: sizeText

        anchors.left: createdText.right
        anchors.leftMargin: nameText.anchors.leftMargin
        width: control.widthCell
        font.bold: nameText.font.bold
        fontShift: nameText.fontShift
        color: nameText.color
        text: qsTr("Size")
    }
}
