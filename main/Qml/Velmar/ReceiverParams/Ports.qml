pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
import "../../Components/Columns.js" as Columns
import "../../Components/Text" as Text
import "Ports" as Ports

// The messages the receiver outputs, port by port, each with its period; a
// switch turns off one message, a port's switch every message of the port.
// What is listed, and what may be switched off, is the model's.
Components.ScrollList {
    id: control

    required property int page
    readonly property var modelStyle: mainModel.collection.style
    // The period column takes 30 % of the list and the message, its margins
    // and the switch the rest; where either would not fit its share, it
    // keeps its least width and the other takes what is left.
    readonly property real widthPeriod: Columns.share(width, [0.7, 0.3], [nameLeast + 8 + widthSwitch, periodLeast])[1]
    readonly property int heightCell: modelStyle.size.height.cell
    readonly property color colorTitle: modelStyle.color.general.secondary
    // Moves with every change of the rows, so a port's switch is asked again
    // whether the port still has messages to switch off.
    property int revision: 0
    readonly property real widthSwitch: switchProbe.implicitWidth
    readonly property Item switchProbe: Components.Switch {
        visible: false
    }
    readonly property font fontCell: Qt.font({ family: Qt.application.font.family,
                                               pointSize: modelStyle.size.text.label })
    readonly property font fontTitle: Qt.font({ family: Qt.application.font.family, bold: true,
                                                pointSize: modelStyle.size.text.label })
    // The least width of every row, not only of those the list has made: the
    // widest words of the message and of the period side by side, with the
    // margins and the switch.
    readonly property real nameLeast: Math.max(messages.widestWord + 2 * Columns.padding(fontCell),
                                               headerItem ? headerItem.leastMessage : 0)
    readonly property real periodLeast: Math.max(periods.widestWord + 2 * Columns.padding(fontCell),
                                                 headerItem ? headerItem.leastPeriod : 0)
    readonly property real leastWidth: Math.max(nameLeast + 8 + widthSwitch + periodLeast,
                                                ports.widestWord + 2 * Columns.padding(fontTitle) + widthSwitch)

    boundsBehavior: Flickable.StopAtBounds

    Text.Widest {
        id: messages

        model: control.model
        role: "message"
        font: control.fontCell
    }

    Text.Widest {
        id: periods

        model: control.model
        role: "period"
        font: control.fontCell
    }

    Text.Widest {
        id: ports

        model: control.model
        role: "port"
        font: control.fontTitle
    }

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
