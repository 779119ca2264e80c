import QtQuick
import "../../../Components" as Components
import "../../../Components/Text" as Text
import "../../../Components/Columns.js" as Columns
import "." as FwLoader

// Stage 2: the file onto the receiver, attached as a USB drive.
Item {
    id: control

    required property var model
    readonly property var stage: model.uploadStage
    // The instruction, the file's name and the button, half the width less 5 px.
    readonly property real leastWidth: Math.max(info.leastWidth, Columns.textLeast(file), 2 * upload.leastWidth + 10)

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
        width: (control.width - 10) / 2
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
