import QtQuick
import "Header" as Header

// The option table's column heads.
Rectangle {
    id: control

    required property var model
    required property real widthCell
    required property int marginHor
    // The columns' widths, where they are not all a cell wide.
    property var widths: Array(5).fill(widthCell)
    readonly property var modelStyle: mainModel.collection.style
    // The heads, for their columns to be measured, and what stands beside
    // each: its sort arrow.
    readonly property var titles: [name, current, purchased, leased, date].map(head => head.text)
    readonly property var besides: [name, current, purchased, leased, date].map(head => head.beside)
    // The type the heads are drawn in.
    readonly property font fontHead: name.font

    height: modelStyle.size.height.cell
    color: modelStyle.color.general.secondary

    Header.Cell {
        id: name

        anchors.left: parent.left
        anchors.leftMargin: control.marginHor
        width: control.widths[0]
        model: control.model
        index: 0
        text: qsTr("Name")
        horizontalAlignment: Qt.AlignLeft
    }

    Header.Cell {
        id: current

        anchors.left: name.right
        anchors.leftMargin: control.marginHor
        width: control.widths[1]
        model: control.model
        index: 1
        text: qsTr("Current")
    }

    Header.Cell {
        id: purchased

        anchors.left: current.right
        anchors.leftMargin: control.marginHor
        width: control.widths[2]
        model: control.model
        index: 2
        text: qsTr("Purchased")
    }

    Header.Cell {
        id: leased

        anchors.left: purchased.right
        anchors.leftMargin: control.marginHor
        width: control.widths[3]
        model: control.model
        index: 3
        text: qsTr("Leased")
    }

    Header.Cell {
        id: date

        anchors.left: leased.right
        anchors.leftMargin: control.marginHor
        anchors.right: parent.right
        anchors.rightMargin: control.marginHor
        model: control.model
        index: 4
        text: qsTr("Date")
    }
}
