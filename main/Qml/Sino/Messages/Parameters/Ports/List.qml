pragma ComponentBehavior: Bound
import QtQuick
import QtQuick as Q
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text
import "." as Ports
import QtQuick.Controls as Ctrls
import "../../../../Components" as Components

// The ports table: a port's name and its Rx mode, Tx mode and response
// choices. One choice model per column serves every row; the row clicked last
// takes the choice.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    required property var stack
    readonly property real widthName: (parent ? parent.width : 0) * 0.1
    readonly property real widthRx: (parent ? parent.width : 0) * 0.37
    readonly property real widthTx: widthRx
    readonly property real widthRsp: (parent ? parent.width : 0) * 0.16
    readonly property string nameRx: qsTr("RxMode")
    readonly property string nameTx: qsTr("TxMode")
    readonly property string textModes: nameRx + " / " + nameTx
    readonly property string nameRsp: qsTr("Response")
    readonly property int heightCell: mainModel.collection.style.size.height.cell
    // The port whose choice list was opened last. A refresh of the table while
    // the list is open may move rows; the choice still goes to this port.
    property string editedPort: ""

    width: parent ? parent.width : 0
    height: contentHeight
    interactive: false
    clip: true

    header: Ports.Header {
        width: control.width
        height: control.heightCell
        widthName: control.widthName
        widthRx: control.widthRx
        widthTx: control.widthTx
        widthRsp: control.widthRsp
        nameRx: control.nameRx
        nameTx: control.nameTx
        nameRsp: control.nameRsp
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

        width: control.width
        height: control.heightCell

        Text.Name {
            id: port

            width: control.widthName
            // A narrow column: the name gets smaller rather than broken.
            wrapMode: Q.Text.NoWrap
            fontSizeMode: Q.Text.HorizontalFit
            minimumPointSize: modelSize.text.label - 2
            text: row.name
        }

        Enum.Cell {
            id: rx

            anchors.left: port.right
            anchors.leftMargin: 2
            width: control.widthRx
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
            width: control.widthTx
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
