pragma ComponentBehavior: Bound
import QtQuick
import "../" as Components
import "../Text" as Text
import "." as MessageSet

// Every message with its switch, in one section per group.
Components.ScrollList {
    id: control

    readonly property real widthDescription: rowWidth * 0.58
    readonly property real widthName: (rowWidth - widthDescription) / 2
    readonly property int heighCell: mainModel.collection.style.size.height.cell

    header: MessageSet.Header {
        width: control.rowWidth
        height: control.heighCell + 8
        widthDescription: control.widthDescription
        widthName: control.widthName

        onUnselectAll: control.model.unselectAll()
    }

    section.property: "group"
    section.delegate: Components.SectionDelegate {}

    delegate: Item {
        id: row

        required property string name
        required property string description
        required property bool selected
        required property int index

        width: control.rowWidth
        height: control.heighCell

        Text.Name {
            id: name

            anchors.leftMargin: 4
            width: control.widthName
            font.bold: true
            text: row.name
        }

        Text.Cell {
            anchors.left: name.right
            anchors.leftMargin: 8
            anchors.right: switch_.left
            horizontalAlignment: Qt.AlignLeft
            text: row.description
        }

        Components.Switch {
            id: switch_

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: row.selected

            onClicked: {
                control.model.select(row.index)
                // The model may refuse the change: show what it holds.
                checked = Qt.binding(() => row.selected)
            }
        }
    }
}
