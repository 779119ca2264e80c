pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text
import "Logging" as Logging

// The messages the receiver sends now, by port; a switch turns one off, the
// header's switch all of them. A row goes when the receiver's table drops it.
Components.ScrollList {
    id: control

    readonly property real widthCell: rowWidth / 6
    readonly property real widthType: widthCell * 0.9
    readonly property real widthTriger: widthCell * 1.3
    readonly property real widthPeriod: widthCell * 0.8
    readonly property real widthOffset: widthCell * 0.7
    readonly property real heightCell: mainModel.collection.style.size.height.cell

    header: Logging.Header {
        width: control.rowWidth
        model: control.model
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
            horizontalAlignment: Qt.AlignLeft
            text: row.name
        }

        Text.Cell {
            id: type

            anchors.right: trigger.left
            anchors.rightMargin: 2
            width: control.widthType
            text: row.type
        }

        Text.Cell {
            id: trigger

            anchors.right: period.left
            anchors.rightMargin: 2
            width: control.widthTriger
            text: row.trigger
        }

        Text.Cell {
            id: period

            anchors.right: offset.left
            anchors.rightMargin: 2
            width: control.widthPeriod
            text: row.period
        }

        Text.Cell {
            id: offset

            anchors.right: switch_.left
            anchors.rightMargin: 2
            width: control.widthOffset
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
