import QtQuick
import QtQuick.Controls.Material
import "../../Components/ConfirmDialog" as ConfirmDialog
import "CloseDialog" as CloseDialog

Popup {
    id: control

    required property var model
    readonly property bool android: Qt.platform.os === "android"

    parent: root.contentItem
    anchors.centerIn: parent
    width: android ? Screen.desktopAvailableWidth : 460
    height: 160
    modal: true
    focus: true

    ConfirmDialog.Title {
        id: title
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        text: qsTr("Stop logging")
    }

    CloseDialog.Button {
        id: save
        objectName: "save"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        text: qsTr("Save")
        onClicked: {
            control.model.stop()
            control.close()
        }
    }

    CloseDialog.Button {
        id: noSave
        objectName: "noSave"
        anchors.horizontalCenter: title.horizontalCenter
        anchors.bottom: parent.bottom
        text: qsTr("Not Save")
        onClicked: {
            control.model.cancel()
            control.close()
        }
    }

    CloseDialog.Button {
        id: cancel
        objectName: "cancel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: qsTr("Cancel")
        onClicked: control.close()
    }
}
