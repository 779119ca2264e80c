import QtQuick
import "Header" as Header

// Column heads of the log-file list: a tap sorts, the arrow shows how.
Rectangle {
    id: control

    required property real widthName
    required property real widthDate
    readonly property var modelStyle: mainModel.collection.style
    // The titles, what stands beside them, and the cells they stand in, for
    // their columns to be measured.
    readonly property var titles: [name.text, size.text, date.text]
    readonly property var besides: [name.beside, size.beside, date.beside]
    readonly property var cells: [name, size, date]

    width: parent ? parent.width : 0
    height: modelStyle.size.height.cell
    color: modelStyle.color.general.secondary

    Header.Cell {
        id: name

        anchors.left: parent.left
        anchors.leftMargin: 2
        width: control.widthName
        index: 0
        text: qsTr("Name")
        horizontalAlignment: Qt.AlignLeft
    }

    Header.Cell {
        id: size

        anchors.left: name.right
        anchors.leftMargin: 2
        anchors.right: date.left
        anchors.rightMargin: 2
        index: 1
        text: qsTr("Size")
    }

    Header.Cell {
        id: date

        anchors.right: parent.right
        anchors.rightMargin: 2
        width: control.widthDate
        index: 2
        text: qsTr("Date")
    }
}
