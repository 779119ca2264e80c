import QtQuick
import "../../../../Components" as Components
import "../../../../Toolbar" as Toolbar

// Copies the selected log file into a folder the operator chooses, under a
// progress dialog that can be cancelled. The file is the one selected when
// the button was pressed; the model writes it in place only when it is whole.
// A file of the same name in that folder is replaced only when the operator
// says so: receivers reuse their names.
Toolbar.PageButton {
    id: control

    required property var model
    readonly property var files: model.list.files
    readonly property var downloadedFile: model.list.downloadedFile
    readonly property bool android: Qt.platform.os === "android"
    // The file and size of this download, fixed when it was asked for.
    property string fileName: ""
    property var fileSize: -1
    // What this download paused, so that its end resumes exactly that: a
    // model no view had made active stays idle after the download too.
    property bool pausedFile: false
    property bool pausedSlots: false

    // The folder joined with the name the model saves the device's file under,
    // encoded as part of a URL: a name can neither leave the folder nor end the path.
    function filePath(folder, name) {
        let base = String(folder)
        if (!base.endsWith("/"))
            base += "/"
        return base + encodeURIComponent(downloadedFile.fileName(name))
    }

    // The page's activity models stand still while the file comes: `file` is
    // active for the slot boxes while this page shows, the current records
    // only while some view reads them.
    function pause() {
        pausedFile = visible && mainModel.isConnected()
        if (pausedFile)
            model.file.idle()
        pausedSlots = model.slots_.active === true
        if (pausedSlots)
            model.slots_.idle()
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

        onAccepted: {
            if (control.downloadedFile.exists(filePath))
                replace.open()
            else
                progress.open()
        }

        Components.ConfirmDialog {
            id: replace

            objectName: "downloadReplace"
            title: qsTr("Replace file")
            text: qsTr("The folder already holds %1. Replace it?").arg(control.downloadedFile.fileName(control.fileName))

            onConfirmed: progress.open()
        }

        Components.ProgressDialog {
            id: progress

            objectName: "downloadProgress"
            title: control.fileName + qsTr(" downloading...")
            count: control.downloadedFile.count
            current: control.downloadedFile.step

            onOpened: {
                control.pause()
                control.downloadedFile.start(control.fileName, control.fileSize, folderDialog.filePath)
            }
            onCancel: control.downloadedFile.abort()
            onClosed: {
                if (control.pausedSlots && mainModel.isConnected())
                    control.model.slots_.update()
                control.pausedSlots = false
            }
        }
    }

    Connections {
        target: control.downloadedFile

        function onStopped() {
            progress.close()
            if (control.pausedFile && mainModel.isConnected())
                control.model.file.update()
            control.pausedFile = false
        }
    }

    // Once the page changes or the connection ends, the page's own activity
    // rules have taken `file` over; the connection's end idles every model.
    Connections {
        target: mainModel.collection.mainToolbar

        function onLastActivePageChanged() {
            control.pausedFile = false
        }
    }

    Connections {
        target: mainModel

        function onDisconnected() {
            control.pausedFile = false
            control.pausedSlots = false
        }
    }
}
