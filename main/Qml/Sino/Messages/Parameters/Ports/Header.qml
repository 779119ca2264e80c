import QtQuick
import QtQuick as Q
import "../../../../Components/Text" as Text

// Column titles of the ports table.
Rectangle {
    id: control

    required property real widthName
    required property real widthRx
    required property real widthTx
    required property real widthRsp
    required property string nameRx
    required property string nameTx
    required property string nameRsp
    // How far a title keeps from its column's edges.
    property real pad: 0
    // The titles, for their columns to be measured.
    readonly property var titles: [port, rx, tx, rsp].map(title => title.text)

    color: mainModel.collection.style.color.general.secondary

    Text.Title {
        id: port

        // A fitted title keeps its distance by a narrower box: the fit does
        // not heed a padding.
        anchors.left: parent.left
        anchors.leftMargin: 2 + control.pad
        width: control.widthName - 2 * control.pad
        // Narrow columns: a title gets smaller rather than broken inside a word.
        wrapMode: Q.Text.NoWrap
        fontSizeMode: Q.Text.HorizontalFit
        text: qsTr("Port")
    }

    Text.Title {
        id: rx

        anchors.left: port.right
        anchors.leftMargin: 2 + control.pad
        width: control.widthRx
        leftPadding: control.pad
        rightPadding: control.pad
        text: control.nameRx
    }

    Text.Title {
        id: tx

        anchors.left: rx.right
        anchors.leftMargin: 2
        width: control.widthTx
        leftPadding: control.pad
        rightPadding: control.pad
        text: control.nameTx
    }

    Text.Title {
        id: rsp

        anchors.left: tx.right
        anchors.leftMargin: 2 + control.pad
        anchors.right: parent.right
        anchors.rightMargin: 2 + control.pad
        wrapMode: Q.Text.NoWrap
        fontSizeMode: Q.Text.HorizontalFit
        text: control.nameRsp
    }
}
