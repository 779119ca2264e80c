import QtQuick
import "../../../Components" as Components
import "../../../Components/Text" as Text
import "." as FwLoader
import "../../../Components/Least.js" as Least

// Stage 2: the file onto the receiver, attached as a USB drive.
Item {
    id: control

    required property var model
    readonly property var stage: model.uploadStage

    width: parent ? parent.width : 0
    height: childrenRect.height

    FwLoader.Info {
        id: info

        text: control.stage.info
    }

    Text.Header {
        id: file

        anchors.top: info.bottom
        anchors.topMargin: 15
        width: control.width
        fontShift: 8
        text: control.stage.fileSize !== "" ? control.model.fileName + " (" + control.stage.fileSize + ")"
                                            : control.model.fileName
    }

    Components.Button {
        id: upload

        anchors.top: file.bottom
        anchors.topMargin: 15
        anchors.horizontalCenter: parent.horizontalCenter
        // As wide as the buttons of the stage before, which stand 10 px apart:
        // alone on its line, it keeps no margin the measure could read.
        width: Least.fractionLess(upload, 1 / 2, 10)
        text: qsTr("Upload")

        onClicked: folderDialog.open()

        Components.SaveFolderDialog {
            id: folderDialog
            objectName: "folderDialog"

            readonly property bool android: Qt.platform.os === "android"
            // The folder the operator accepted, on every platform: the folder
            // the dialog was showing may be its parent, and a firmware file
            // there would never be installed.
            readonly property url folder: selectedFolder

            onAccepted: uploadDialog.open()
        }

        FwLoader.ProgressDialog {
            id: uploadDialog
            objectName: "uploadProgress"

            model: control.model
            action: qsTr(" uploading...")

            onOpened: control.model.uploadFile(folderDialog.folder)
        }
    }
}
