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

    color: mainModel.collection.style.color.general.secondary

    Text.Title {
        id: port

        anchors.left: parent.left
        anchors.leftMargin: 2
        width: control.widthName
        // Narrow columns: a title gets smaller rather than broken inside a word.
        wrapMode: Q.Text.NoWrap
        fontSizeMode: Q.Text.HorizontalFit
        minimumPointSize: modelSize.text.label - 2
        text: qsTr("Port")
    }

    Text.Title {
        id: rx

        anchors.left: port.right
        anchors.leftMargin: 2
        width: control.widthRx
        text: control.nameRx
    }

    Text.Title {
        id: tx

        anchors.left: rx.right
        anchors.leftMargin: 2
        width: control.widthTx
        text: control.nameTx
    }

    Text.Title {
        anchors.left: tx.right
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.rightMargin: 2
        wrapMode: Q.Text.NoWrap
        fontSizeMode: Q.Text.HorizontalFit
        minimumPointSize: modelSize.text.label - 2
        text: control.nameRsp
    }
}
