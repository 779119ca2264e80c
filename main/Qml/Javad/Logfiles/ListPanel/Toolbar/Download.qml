import QtQuick
import "../../../../Components" as Components
import "../../../../Toolbar" as Toolbar

// Copies the selected log file into a folder the operator chooses, under a
// progress dialog that can be cancelled. The file is the one selected when
// the button was pressed; the model writes it in place only when it is whole.
Toolbar.PageButton {
    id: control

    required property var model
    readonly property var files: model.list.files
    readonly property var downloadedFile: model.list.downloadedFile
    readonly property bool android: Qt.platform.os === "android"
    // The file and size of this download, fixed when it was asked for.
    property string fileName: ""
    property var fileSize: -1

    // The folder joined with the name the model saves the device's file under,
    // encoded as part of a URL: a name can neither leave the folder nor end the path.
    function filePath(folder, name) {
        let base = String(folder)
        if (!base.endsWith("/"))
            base += "/"
        return base + encodeURIComponent(downloadedFile.fileName(name))
    }

    srcUp: "qrc:/assets/downloadU.svg"
    srcFocus: "qrc:/assets/downloadF.svg"
    srcDisable: "qrc:/assets/downloadX.svg"

    onClicked: {
        if (!mainModel.isConnected())
            return
        // Only a listed file: the model clears the selection when its file goes.
        if (files.count <= 0 || files.selectedName === "")
            return
        fileName = files.selectedName
        fileSize = files.selectedItemSize()
        folderDialog.open()
    }

    Components.SaveFolderDialog {
        id: folderDialog

        objectName: "downloadFolder"
        // The folder the operator accepted (where the dialog was browsing can
        // be its parent).
        readonly property url folder: selectedFolder
        readonly property string filePath: control.filePath(folder, control.fileName)

        onAccepted: progress.open()

        Components.ProgressDialog {
            id: progress

            objectName: "downloadProgress"
            title: control.fileName + qsTr(" downloading...")
            count: control.downloadedFile.count
            current: control.downloadedFile.step

            onOpened: {
                control.model.file.idle()
                control.model.slots_.idle()
                control.downloadedFile.start(control.fileName, control.fileSize, folderDialog.filePath)
            }
            onCancel: control.downloadedFile.abort()
            onClosed: control.model.slots_.update()
        }
    }

    Connections {
        target: control.downloadedFile

        function onStopped() {
            progress.close()
            control.model.file.update()
        }
    }
}
