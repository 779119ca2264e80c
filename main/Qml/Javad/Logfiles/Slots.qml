pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text

// The receiver's current records, one row per slot; a recording slot can be
// stopped from its row while no automatic recording runs.
Components.Table {
    id: control

    required property var modelLogfile
    readonly property var modelStyle: mainModel.collection.style
    // The slot column: a fifth of the width. The file and the size share
    // what it and the switch leave.
    readonly property real widthSlot: columns.widths[0]
    readonly property int heightCell: modelStyle.size.height.cell

    // A slot, a file name or a size may go on two lines between its words;
    // a title keeps its size.
    columns: Components.ColumnSet {
        rows: control.model
        columns: [{ role: "slot", share: 0.2, wraps: true, titleFixed: true },
                  { role: "file", rest: true, wraps: true, titleFixed: true },
                  { role: "size", rest: true, wraps: true, titleFixed: true }]
    }
    // The indicator passes over the switches' column.
    indicatorOver: true
    anchors.fill: parent
    clip: true
    model: modelLogfile.slots_
    enabled: modelLogfile.file.afrmData.mode.value !== true
    interactive: enabled
    opacity: enabled ? 1 : 0.4

    header: Rectangle {
        readonly property var titles: [slotTitle.text, fileTitle.text, sizeTitle.text]
        readonly property var cells: [slotTitle, fileTitle, sizeTitle]

        width: control.rowWidth
        height: control.heightCell
        color: control.modelStyle.color.general.secondary

        Text.Title {
            id: slotTitle

            anchors.left: parent.left
            width: control.widthSlot
            text: qsTr("Slot")
        }

        Text.Title {
            id: fileTitle

            anchors.left: slotTitle.right
            anchors.right: sizeTitle.left
            text: qsTr("File")
        }

        Text.Title {
            id: sizeTitle

            anchors.right: columnSwitch.left
            width: control.columns.widths[2]
            text: qsTr("Size")
        }

        // Never shown: it gives the heads the rows' switch column.
        Components.Switch {
            id: columnSwitch

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: false
        }
    }

    delegate: Item {
        id: row

        required property int index
        required property string slot
        required property string file
        required property string size
        required property bool active

        width: control.rowWidth
        height: control.heightCell

        Text.Cell {
            id: slotCell

            anchors.left: parent.left
            width: control.widthSlot
            text: row.slot
        }

        Text.Cell {
            anchors.left: slotCell.right
            anchors.right: sizeCell.left
            text: row.file
        }

        Text.Cell {
            id: sizeCell

            anchors.right: switchOff.left
            width: control.columns.widths[2]
            text: row.size
        }

        Components.Switch {
            id: switchOff

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            // A hidden switch keeps its width: every row has the heads' columns.
            visible: row.active && control.enabled
            checked: row.active

            onClicked: {
                control.modelLogfile.slots_.turnOff(row.index)
                control.modelLogfile.list.update()
                // The row shows what the receiver reports, also when it refuses.
                checked = Qt.binding(() => row.active)
            }
        }
    }
}
