import QtQuick
import "Header" as Header

// Column heads of the log-file list: a tap sorts, the arrow shows how.
Rectangle {
    id: control

    required property real widthName
    required property real widthDate
    // The parts of the width the name and the date take, which the widths
    // given follow: what the least width is told by.
    property real shareName: 0.40
    property real shareDate: 0.34
    readonly property var modelStyle: mainModel.collection.style
    // The columns take their parts of the width: the width at which each of
    // them holds its head whole, the size's between the margins of its
    // neighbours.
    readonly property real leastWidth: Math.max(name.widthLeast / shareName, date.widthLeast / shareDate,
                                                (size.widthLeast + name.anchors.leftMargin + size.anchors.leftMargin
                                                 + size.anchors.rightMargin + date.anchors.rightMargin)
                                                / (1 - shareName - shareDate))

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
