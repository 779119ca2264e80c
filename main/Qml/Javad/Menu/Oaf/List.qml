pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components/Text" as Text
import "../../../Components" as Components

// One row per option; a click marks it.
Components.Table {
    id: control

    required property real widthCell
    required property int marginHor
    // The columns' widths, where they are not all a cell wide.
    property var widths: Array(5).fill(widthCell)
    readonly property var modelStyle: mainModel.collection.style
    readonly property int heightCell: modelStyle.size.height.cell
    readonly property color colorSelected: modelStyle.color.general.tertiary
    readonly property color colorEmpty: "transparent"

    delegate: Rectangle {
        id: row

        required property string name
        required property string current
        required property string purchased
        required property string leased
        required property string date
        readonly property bool selected: name === control.model.selectedName

        width: control.rowWidth
        height: control.heightCell
        radius: 2
        color: selected ? control.colorSelected : control.colorEmpty

        Text.Selectable {
            id: nameCell

            selected: row.selected
            anchors.left: parent.left
            width: control.widths[0]
            horizontalAlignment: Qt.AlignLeft
            text: row.name
        }

        Text.Selectable {
            id: currentCell

            selected: row.selected
            anchors.left: nameCell.right
            width: control.widths[1]
            text: row.current
        }

        Text.Selectable {
            id: purchasedCell

            selected: row.selected
            anchors.left: currentCell.right
            width: control.widths[2]
            text: row.purchased
        }

        Text.Selectable {
            id: leasedCell

            selected: row.selected
            anchors.left: purchasedCell.right
            width: control.widths[3]
            text: row.leased
        }

        Text.Selectable {
            selected: row.selected
            anchors.left: leasedCell.right
            anchors.right: parent.right
            text: row.date
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onClicked: control.model.selectedName = row.name
        }
    }
}
