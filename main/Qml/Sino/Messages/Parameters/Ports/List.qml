pragma ComponentBehavior: Bound
import QtQuick
import QtQuick as Q
import "../../../../Components/Columns.js" as Columns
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
    readonly property var modelSize: mainModel.collection.style.size
    // A port's name, a choice and a title are never cut short nor broken
    // inside a word: where its share of the width is too narrow, a column
    // takes the room of its widest text at the smallest size that text may
    // take (a choice with its arrow), and the others share the rest in their
    // proportions. Each text keeps half a space from its column's edge.
    readonly property real room: width - 5 * 2
    readonly property FontMetrics metrics: FontMetrics {
        font.family: Qt.application.font.family
        font.pointSize: control.modelSize.text.label
    }
    readonly property real pad: Math.ceil(Math.max(0, metrics.advanceWidth(" ") - 2) / 2)
    readonly property real arrow: Math.ceil(heightCell * 0.34) + 4
    readonly property var titles: Ports.Header {
        visible: false
        widthName: 0
        widthRx: 0
        widthTx: 0
        widthRsp: 0
        nameRx: control.nameRx
        nameTx: control.nameTx
        nameRsp: control.nameRsp
        pad: control.pad
    }
    readonly property var least: [Math.max(names.widest, titles.widestWords[0]),
                                  Math.max(widestOf(model.rxMode.values) + arrow, titles.widestWords[1]),
                                  Math.max(widestOf(model.txMode.values) + arrow, titles.widestWords[2]),
                                  Math.max(widestOf(model.response.values) + arrow, titles.widestWords[3])]
        .map(w => w + 2 * pad)
    readonly property var widths: Columns.share(room, [0.1 * width, 0.37 * width, 0.37 * width,
                                                       Math.max(0, room - 0.84 * width)], least, true)
    readonly property real widthName: widths[0]
    readonly property real widthRx: widths[1]
    readonly property real widthTx: widths[2]
    readonly property real widthRsp: widths[3]
    readonly property string nameRx: qsTr("RxMode")
    readonly property string nameTx: qsTr("TxMode")
    readonly property string textModes: nameRx + " / " + nameTx
    readonly property string nameRsp: qsTr("Response")
    readonly property int heightCell: mainModel.collection.style.size.height.cell
    function widestOf(texts) {
        return Math.max(0, ...(texts ?? []).map(t => Math.ceil(metrics.advanceWidth(t)) + 1))
    }

    // The port whose choice list was opened last. A refresh of the table while
    // the list is open may move rows; the choice still goes to this port.
    property string editedPort: ""

    width: parent ? parent.width : 0
    height: contentHeight
    interactive: false
    clip: true

    Text.Widest {
        id: names

        model: control.model
        role: "name"
        font: Qt.font({ family: Qt.application.font.family, pointSize: control.modelSize.text.label - 2 })
    }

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

        width: control.width
        height: control.heightCell

        Text.Name {
            id: port

            // Half a space short of its column, whose text it then keeps
            // from the next one's.
            width: control.widthName - control.pad
            // A narrow column: the name gets smaller rather than broken.
            wrapMode: Q.Text.NoWrap
            fontSizeMode: Q.Text.HorizontalFit
            minimumPointSize: modelSize.text.label - 2
            text: row.name
        }

        Enum.Cell {
            id: rx

            anchors.left: port.right
            anchors.leftMargin: 2 + control.pad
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
