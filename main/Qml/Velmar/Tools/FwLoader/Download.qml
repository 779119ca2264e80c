import QtQuick
import "../../../Components" as Components
import "." as FwLoader
import "../../../Components/Least.js" as Least

// Stage 1: the firmware file from the disk (copied) or from the server.
Item {
    id: control

    required property var model
    readonly property var stage: model.downloadStage

    width: parent ? parent.width : 0
    height: childrenRect.height

    FwLoader.Info {
        id: info

        text: control.stage.info
    }

    Components.Button {
        id: select

        anchors.top: info.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        // Half of what the gap between the buttons leaves; the other button the rest.
        width: Least.fractionWithin(select, 1 / 2)
        text: qsTr("Select")

        onClicked: fileDialog.open()

        Components.OpenFileDialog {
            id: fileDialog
            objectName: "fileDialog"

            nameFilters: control.stage.nameFilters

            onAccepted: copyDialog.open()
        }

        FwLoader.ProgressDialog {
            id: copyDialog
            objectName: "copyProgress"

            model: control.model
            action: qsTr(" coping...")

            onOpened: control.model.copyFile(fileDialog.selectedFile)
        }
    }

    Components.Button {
        id: download

        anchors.left: select.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: select.verticalCenter
        text: qsTr("Download")

        onClicked: downloadDialog.open()

        FwLoader.ProgressDialog {
            id: downloadDialog
            objectName: "downloadProgress"

            model: control.model
            action: qsTr(" downloading...")

            onOpened: control.model.downloadFile()
        }
    }
}
