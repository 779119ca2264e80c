pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text
import "Logging" as Logging

// The messages the receiver sends now, by port; a switch turns one off, the
// header's switch all of them. A row goes when the receiver's table drops it.
// A name, type, trigger, period or offset is never broken nor cut short; the
// name takes what the others leave.
Components.Table {
    id: control

    readonly property var widths: columns.widths
    readonly property real widthCell: rowWidth / 6
    readonly property real widthType: widths[1]
    readonly property real widthTriger: widths[2]
    readonly property real widthPeriod: widths[3]
    readonly property real widthOffset: widths[4]
    readonly property real pad: columns.padding
    readonly property real heightCell: mainModel.collection.style.size.height.cell

    // The others share the row in sixths. What the header's titles leave of
    // the row (the switch at its end, the margins around and between them)
    // is no column's; the 2 px after each is part of the space between two
    // texts. The name's title keeps its size. The titles are the header's:
    // declared here, they are measured before the list makes its header.
    columns: Components.ColumnSet {
        rows: control.model
        gap: 2
        columns: [{ role: "name", title: qsTr("Name"), rest: true, titleFixed: true },
                  { role: "type", title: qsTr("Type"), share: 0.9 / 6 },
                  { role: "trigger", title: qsTr("Trigger"), share: 1.3 / 6 },
                  { role: "period", title: qsTr("Period, s"), share: 0.8 / 6 },
                  { role: "offset", title: qsTr("Offset, s"), share: 0.7 / 6 }]
    }

    header: Logging.Header {
        width: control.rowWidth
        model: control.model
        columns: control.columns.columns
        pad: control.pad
        widthType: control.widthType
        widthTriger: control.widthTriger
        widthPeriod: control.widthPeriod
        widthOffset: control.widthOffset
    }

    section.property: "port"
    section.delegate: Components.SectionDelegate {}

    delegate: Item {
        id: row

        required property int index
        required property string name
        required property string type
        required property string trigger
        required property string period
        required property string offset

        width: control.rowWidth
        height: control.heightCell

        Text.Cell {
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.right: type.left
            anchors.rightMargin: 4
            rightPadding: control.pad
            horizontalAlignment: Qt.AlignLeft
            text: row.name
        }

        Text.Cell {
            id: type

            anchors.right: trigger.left
            anchors.rightMargin: 2
            width: control.widthType
            leftPadding: control.pad
            rightPadding: control.pad
            text: row.type
        }

        Text.Cell {
            id: trigger

            anchors.right: period.left
            anchors.rightMargin: 2
            width: control.widthTriger
            leftPadding: control.pad
            rightPadding: control.pad
            text: row.trigger
        }

        Text.Cell {
            id: period

            anchors.right: offset.left
            anchors.rightMargin: 2
            width: control.widthPeriod
            leftPadding: control.pad
            rightPadding: control.pad
            text: row.period
        }

        Text.Cell {
            id: offset

            anchors.right: switch_.left
            anchors.rightMargin: 2
            width: control.widthOffset
            leftPadding: control.pad
            rightPadding: control.pad
            text: row.offset
        }

        Components.Switch {
            id: switch_

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: true

            // Off until the receiver's table drops the message: there is no
            // turning it on again from here.
            onClicked: {
                if (checked)
                    return
                control.model.turnOffMessage(row.index)
                enabled = false
            }
        }
    }
}
