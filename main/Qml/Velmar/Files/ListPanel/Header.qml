import QtQuick
import "Header" as Header

// The column titles; a tap sorts by the column, a right click drops the sort.
Rectangle {
    id: control

    required property var model
    required property real widthName
    required property real widthDate
    // The list's scroll bar gutter: the titles stand over their columns.
    property real gutter: 0
    readonly property var modelStyle: mainModel.collection.style
    // The titles, for their columns to be measured.
    readonly property var titles: [nameCell.text, sizeCell.text, dateCell.text]

    width: parent ? parent.width : 0
    height: modelStyle.size.height.cell
    color: modelStyle.color.general.secondary

    Header.Cell {
        id: nameCell

        anchors.left: parent.left
        anchors.leftMargin: 2
        width: control.widthName
        model: control.model
        index: 0
        text: qsTr("Name")
        horizontalAlignment: Text.AlignLeft
    }

    Header.Cell {
        id: sizeCell

        anchors.left: nameCell.right
        anchors.leftMargin: 2
        anchors.right: dateCell.left
        anchors.rightMargin: 2
        model: control.model
        index: 1
        text: qsTr("Size")
    }

    Header.Cell {
        id: dateCell

        anchors.right: parent.right
        anchors.rightMargin: 2 + control.gutter
        width: control.widthDate
        model: control.model
        index: 2
        text: qsTr("Date")
    }
}
