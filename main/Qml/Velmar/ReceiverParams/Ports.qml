pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/Controls.js" as Controls
import "../../Components/Text" as Text
import "Ports" as Ports

// The messages the receiver outputs, port by port, each with its period; a
// switch turns off one message, a port's switch every message of the port.
// What is listed, and what may be switched off, is the model's.
Components.Table {
    id: control

    required property int page
    readonly property var modelStyle: mainModel.collection.style
    // The period column takes 30 % of the list, the indicator's gutter
    // included, and the message, its margins and the switch the rest.
    readonly property real widthPeriod: columns.widths[1]
    readonly property int heightCell: modelStyle.size.height.cell
    readonly property color colorTitle: modelStyle.color.general.secondary
    // Moves with every change of the rows, so a port's switch is asked again
    // whether the port still has messages to switch off.
    property int revision: 0

    // A message or a period may go on two lines between its words; a title
    // keeps its size; a port's title spans its bar beside the bar's switch.
    columns: Components.ColumnSet {
        id: columnSet

        rows: control.model
        columns: [{ role: "message", rest: true, wraps: true, titleFixed: true },
                  { role: "period", share: 0.3, wraps: true, titleFixed: true }]
        spans: [{ role: "port", wraps: true, font: columnSet.titleFont, beside: Controls.switchWidth() }]
    }
    boundsBehavior: Flickable.StopAtBounds

    header: Ports.Header {
        width: control.rowWidth
        widthPeriod: control.widthPeriod
    }

    section.property: "port"
    section.delegate: Rectangle {
        id: bar

        required property string section

        width: control.rowWidth
        height: control.heightCell
        color: control.colorTitle

        Text.Title {
            anchors.left: parent.left
            width: parent.width - portSwitch.width
            text: bar.section
        }

        Components.Switch {
            id: portSwitch

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: true
            visible: {
                control.revision
                return control.model.switched(bar.section)
            }

            // A bar shown again never keeps the off state of an earlier click.
            onVisibleChanged: {
                if (!checked)
                    checked = true
            }
            onClicked: control.model.turnOffPort(bar.section)
        }
    }

    delegate: Item {
        id: row

        required property int index
        required property string message
        required property string period
        required property bool switched

        width: control.rowWidth
        height: control.heightCell

        Text.Name {
            anchors.leftMargin: 4
            anchors.right: periodCell.left
            anchors.rightMargin: 4
            text: row.message
        }

        Text.Cell {
            id: periodCell

            anchors.right: messageSwitch.left
            width: control.widthPeriod
            text: row.period
        }

        // Hidden, it keeps its place: the period column stays where the other rows have it.
        Components.Switch {
            id: messageSwitch

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: true
            visible: row.switched
            onClicked: control.model.turnOffMsg(row.index)
        }
    }

    Connections {
        target: control.model

        function onRowsInserted() {
            ++control.revision
        }

        function onRowsRemoved() {
            ++control.revision
        }

        function onDataChanged() {
            ++control.revision
        }

        function onModelReset() {
            ++control.revision
        }
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
