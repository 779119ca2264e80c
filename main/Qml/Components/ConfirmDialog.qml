import QtQuick
import QtQuick.Controls.Material
import QtQuick.Window
import "ConfirmDialog" as ConfirmDialog

// A Yes/No question before an action that cannot be undone.
Popup {
    id: control

    required property string title
    required property string text
    readonly property bool android: Qt.platform.os === "android"

    signal confirmed()

    parent: root.contentItem
    anchors.centerIn: parent
    width: android ? Screen.desktopAvailableWidth : 400
    height: 200
    modal: true
    focus: true

    ConfirmDialog.Title {
        id: title

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        text: control.title
    }

    ConfirmDialog.Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.bottom: buttonNo.top
        anchors.margins: 4
        text: control.text
    }

    ConfirmDialog.Button {
        anchors.bottom: buttonNo.bottom
        anchors.right: buttonNo.left
        anchors.rightMargin: 20
        text: qsTr("Yes")

        onClicked: {
            control.close()
            control.confirmed()
        }
    }

    ConfirmDialog.Button {
        id: buttonNo

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: qsTr("No")

        onClicked: control.close()
    }
}
