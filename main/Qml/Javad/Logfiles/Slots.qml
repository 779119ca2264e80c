pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/Columns.js" as Columns
import "../../Components/Text" as Text
import QtQuick.Controls as Ctrls

// The receiver's current records, one row per slot; a recording slot can be
// stopped from its row while no automatic recording runs.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    required property var modelLogfile
    readonly property var modelStyle: mainModel.collection.style
    // The slot column's part of the width; the file and the size share what
    // it and the switch leave.
    readonly property real shareSlot: 0.2
    readonly property real widthSlot: shareSlot * (parent ? parent.width : 0)
    readonly property int heightCell: modelStyle.size.height.cell

    readonly property font fontRow: Qt.font({ family: Qt.application.font.family,
                                              pointSize: modelStyle.size.text.label })
    // The heads, and every record's texts: read from the model, not from the
    // rows laid out, which follow the list's height.
    readonly property real leastWidth: headerItem ? Math.max(headerItem.leastWidth,
                                                             leastOf(rowLeast(slots), rowLeast(files),
                                                                     rowLeast(sizes), headerItem.widthSwitch))
                                                  : 0

    // The width of a row whose columns hold texts of these least widths.
    function leastOf(slot: real, file: real, size: real, widthSwitch: real): real {
        return Math.max(slot / shareSlot, (2 * Math.max(file, size) + widthSwitch) / (1 - shareSlot))
    }

    function rowLeast(texts: Text.Widest): real {
        return texts.widestWord + 2 * Columns.padding(fontRow)
    }

    anchors.fill: parent
    clip: true
    model: modelLogfile.slots_
    enabled: modelLogfile.file.afrmData.mode.value !== true
    interactive: enabled
    opacity: enabled ? 1 : 0.4

    header: Rectangle {
        readonly property real widthSwitch: columnSwitch.width
        readonly property real leastWidth: control.leastOf(Columns.twoLinesLeast(slotTitle), Columns.twoLinesLeast(fileTitle),
                                                           Columns.twoLinesLeast(sizeTitle), widthSwitch)

        width: control.width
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
            width: (control.width - slotTitle.width - columnSwitch.width) / 2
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

        width: ListView.view.width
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
            width: (row.width - slotCell.width - switchOff.width) / 2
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

    Text.Widest {
        id: slots

        model: control.model
        role: "slot"
        font: control.fontRow
    }

    Text.Widest {
        id: files

        model: control.model
        role: "file"
        font: control.fontRow
    }

    Text.Widest {
        id: sizes

        model: control.model
        role: "size"
        font: control.fontRow
    }
}
