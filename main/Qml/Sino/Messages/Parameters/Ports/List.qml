pragma ComponentBehavior: Bound
import QtQuick
import QtQuick as Q
import "../../../../Components" as Components
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text
import "." as Ports

// The ports table: a port's name and its Rx mode, Tx mode and response
// choices. One choice model per column serves every row; the row clicked last
// takes the choice. A port's name, a choice and a title are never cut short
// nor broken inside a word; a name may get smaller where its column is narrow.
Components.Table {
    id: control

    required property var stack
    readonly property var modelSize: mainModel.collection.style.size
    readonly property var widths: columns.widths
    readonly property real pad: columns.padding
    readonly property string nameRx: qsTr("RxMode")
    readonly property string nameTx: qsTr("TxMode")
    readonly property string textModes: nameRx + " / " + nameTx
    readonly property string nameRsp: qsTr("Response")
    readonly property int heightCell: mainModel.collection.style.size.height.cell
    // The arrow beside a choice, with its 4 px.
    readonly property real arrow: Math.ceil(heightCell * 0.34) + 4

    // The port whose choice list was opened last. A refresh of the table while
    // the list is open may move rows; the choice still goes to this port.
    property string editedPort: ""

    width: parent ? parent.width : 0
    height: implicitHeight
    fitsRows: true
    // The name takes a tenth of the row, each mode 37 hundredths and the
    // response the rest, 2 px around and between them.
    columns: Components.ColumnSet {
        rows: control.model
        spacing: 5 * 2
        columns: [{ role: "name", share: 0.1, font: control.columns.smallestFont },
                  { role: "rxMode", share: 0.37, titleFixed: true, values: control.model.rxMode.values,
                    beside: control.arrow },
                  { role: "txMode", share: 0.37, titleFixed: true, values: control.model.txMode.values,
                    beside: control.arrow },
                  { role: "response", rest: true, values: control.model.response.values, beside: control.arrow }]
    }

    header: Ports.Header {
        width: control.rowWidth
        height: control.heightCell
        widthName: control.widths[0]
        widthRx: control.widths[1]
        widthTx: control.widths[2]
        widthRsp: control.widths[3]
        nameRx: control.nameRx
        nameTx: control.nameTx
        nameRsp: control.nameRsp
        pad: control.pad
    }

    delegate: Item {
        id: row

        required property int index
        required property string name
        required property string rxMode
        required property string txMode
        required property string response

        // Marks the row and the row's value in the column's choices before the
        // cell under the click opens them.
        function open(column, value) {
            control.currentIndex = row.index
            control.editedPort = row.name
            column.index = column.values.indexOf(value)
        }

        function takes() {
            return control.editedPort === row.name
        }

        width: control.rowWidth
        height: control.heightCell

        Text.Name {
            id: port

            // Half a space short of its column, whose text it then keeps
            // from the next one's.
            width: control.widths[0] - control.pad
            // A narrow column: the name gets smaller rather than broken.
            wrapMode: Q.Text.NoWrap
            fontSizeMode: Q.Text.HorizontalFit
            minimumPointSize: control.columns.smallestFont.pointSize
            text: row.name
        }

        Enum.Cell {
            id: rx

            anchors.left: port.right
            anchors.leftMargin: 2 + control.pad
            width: control.widths[1]
            name: control.model.singleSelection ? control.textModes : control.nameRx
            value: row.rxMode
            model: control.model.rxMode
            stack: control.stack
            enabled: rsp.portTurnedOn
            opacity: enabled ? 1 : 0.3

            MouseArea {
                anchors.fill: parent
                onPressed: mouse => {
                    row.open(control.model.rxMode, row.rxMode)
                    mouse.accepted = false
                }
            }
        }

        Enum.Cell {
            id: tx

            anchors.left: rx.right
            anchors.leftMargin: 2
            width: control.widths[2]
            name: control.model.singleSelection ? control.textModes : control.nameTx
            value: row.txMode
            model: control.model.txMode
            stack: control.stack
            enabled: rx.enabled
            opacity: rx.opacity

            MouseArea {
                anchors.fill: parent
                onPressed: mouse => {
                    row.open(control.model.txMode, row.txMode)
                    mouse.accepted = false
                }
            }
        }

        Enum.Cell {
            id: rsp

            // The port's modes can be changed only while it is on; the model is
            // asked when the response changes.
            property bool portTurnedOn: true

            anchors.left: tx.right
            anchors.leftMargin: 2
            anchors.right: parent.right
            anchors.rightMargin: 2
            name: control.nameRsp
            value: row.response
            model: control.model.response
            stack: control.stack

            onValueChanged: portTurnedOn = control.model.portTurnedOn(row.index)
            Component.onCompleted: {
                if (value !== "")
                    portTurnedOn = control.model.portTurnedOn(row.index)
            }

            MouseArea {
                anchors.fill: parent
                onPressed: mouse => {
                    row.open(control.model.response, row.response)
                    mouse.accepted = false
                }
            }
        }

        Connections {
            target: control.model.rxMode

            function onSelected(index) {
                if (row.takes())
                    control.model.setRxMode(row.index, index)
            }
        }

        Connections {
            target: control.model.txMode

            function onSelected(index) {
                if (row.takes())
                    control.model.setTxMode(row.index, index)
            }
        }

        Connections {
            target: control.model.response

            function onSelected(index) {
                if (row.takes())
                    control.model.setResponse(row.index, index)
            }
        }
    }
}
