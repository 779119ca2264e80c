import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The firmware loader: its three stages, the file dialogs and the progress
// dialogs of copying, downloading and uploading, and the reset.
Item {
    id: root

    readonly property var standIn: mainModel
    readonly property Item contentItem: content

    width: 1000
    height: 760

    FakeMain {
        id: device

        realModel: root.standIn
    }

    Item {
        id: content

        anchors.fill: parent

        Item {
            id: holder

            width: 400
            height: 700
        }
    }

    TestCase {
        name: "VelmarFwLoader"
        when: windowShown

        readonly property var loader: device.fwLoader
        property var panel: null

        function init() {
            device.toolbar.lastActivePage = Enums.LastActivePage.Tools
            device.hooks = {}
            loader.fileName = "vr-fw.bin"
            loader.downloadStage.complete = false
            loader.uploadStage.fileSize = ""
            loader.progress.size = 0
            loader.progress.step = 0
            const component = device.component("qrc:/main/Qml/Velmar/Tools/FwLoader.qml")
            compare(component.status, Component.Ready, component.errorString())
            panel = createTemporaryObject(component, holder, { page: Enums.LastActivePage.Tools, model: loader, width: 400 })
            verify(panel)
            waitForRendering(panel)
            device.clear()
        }

        function stage(member) {
            return Tree.find(panel, i => i.stage === loader[member])
        }

        function button(text) {
            return Tree.find(panel, i => i.text === text && i.clicked !== undefined)
        }

        function dialog(name) {
            return findChild(panel, name)
        }

        function clickCancel(progress) {
            mouseClick(Tree.find(progress.contentItem, i => i.text === "Cancel" && i.clicked !== undefined))
        }

        function test_theLaterStagesWaitForTheFile() {
            compare(device.calls, [], "made on its page while connected: updated once, before this test looked")
            const download = stage("downloadStage")
            const upload = stage("uploadStage")
            const reset = stage("resetStage")
            verify(download.visible)
            verify(!upload.visible && !reset.visible)
            compare(download.y, 10)
            compare(panel.height, download.y + download.height)
            loader.downloadStage.complete = true
            verify(upload.visible && reset.visible)
            compare(upload.y, download.y + download.height + 40)
            compare(reset.y, upload.y + upload.height + 40)
            compare(panel.height, reset.y + reset.height)
            loader.downloadStage.complete = false
            verify(!upload.visible && !reset.visible)
            compare(panel.height, download.y + download.height)
        }

        function test_theStagesShowTheModelsTexts() {
            loader.downloadStage.complete = true
            verify(Tree.text(stage("downloadStage"), "1. Select the file."))
            verify(Tree.text(stage("uploadStage"), "2. Select the receiver's drive."))
            verify(Tree.text(stage("resetStage"), "3. Reset the receiver."))
            verify(Tree.text(stage("uploadStage"), "vr-fw.bin"))
            loader.uploadStage.fileSize = "3.0 MB"
            verify(Tree.text(stage("uploadStage"), "vr-fw.bin (3.0 MB)"))
            // A long instruction takes the lines it needs.
            loader.uploadStage.info = "2. " + "Select the receiver as the USB drive. ".repeat(8)
            const info = Tree.find(stage("uploadStage"), i => i.text === loader.uploadStage.info)
            verify(info.lineCount > 2)
            verify(!info.truncated)
            loader.uploadStage.info = "2. Select the receiver's drive."
            // The buttons: two side by side, Upload centred, Reset two thirds wide.
            const select = button("Select")
            const download = button("Download")
            compare(select.width, (400 - 10) / 2)
            compare(download.x, select.width + 10)
            compare(button("Upload").width, (400 - 10) / 2)
            fuzzyCompare(button("Reset Receiver").width, 400 * 2 / 3, 0.01)
        }

        function test_aCopyStartsFromTheFileAccepted() {
            const files = dialog("fileDialog")
            const copy = dialog("copyProgress")
            mouseClick(button("Select"))
            tryCompare(files, "visible", true)
            compare(files.nameFilters, ["Firmware (vr-fw.bin)"])
            files.reject()
            tryCompare(files, "visible", false)
            wait(100)
            verify(!copy.visible)
            compare(device.calls, [], "a cancelled file dialog asks nothing")

            const picked = String(Qt.resolvedUrl("tst_velmarFwLoader.qml"))
            files.currentFolder = Qt.resolvedUrl(".")
            files.selectedFile = picked
            mouseClick(button("Select"))
            tryCompare(files, "visible", true)
            files.accept()
            tryCompare(copy, "opened", true)
            compare(device.calls, ["error:", "copyFile:" + picked])
            compare(copy.title, "vr-fw.bin coping...")
            loader.progress.size = 3072
            loader.progress.step = 1024
            compare([copy.count, copy.current], [3072, 1024])
            loader.fileName = "vr-fw-2.bin"
            compare(copy.title, "vr-fw-2.bin coping...")
            loader.progress.finished()
            tryCompare(copy, "visible", false)
        }

        function test_aDownloadAsksTheModelOnceItsDialogIsOpen() {
            const progress = dialog("downloadProgress")
            mouseClick(button("Download"))
            tryCompare(progress, "opened", true)
            compare(device.calls, ["error:", "downloadFile"])
            compare(progress.title, "vr-fw.bin downloading...")
            loader.progress.finished()
            tryCompare(progress, "visible", false)
            // A second finish, and one while nothing is open, do nothing.
            loader.progress.finished()
            verify(!progress.visible)
        }

        function test_aFinishDuringTheOpeningCallClosesTheDialog() {
            device.hooks = { "downloadFile": () => loader.progress.finished() }
            const progress = dialog("downloadProgress")
            mouseClick(button("Download"))
            tryCompare(progress, "visible", false)
            compare(device.calls, ["error:", "downloadFile"])
        }

        function test_aFinishWhileTheDialogOpensIsNotItsOwn() {
            const progress = dialog("downloadProgress")
            mouseClick(button("Download"))
            verify(progress.visible && !progress.opened)
            loader.progress.finished()
            tryCompare(progress, "opened", true)
            verify(progress.visible, "still open for its own operation")
            loader.progress.finished()
            tryCompare(progress, "visible", false)
        }

        function test_theUploadGoesToTheFolderAccepted() {
            loader.downloadStage.complete = true
            const folders = dialog("folderDialog")
            const upload = dialog("uploadProgress")
            mouseClick(button("Upload"))
            tryCompare(folders, "visible", true)
            compare(folders.acceptLabel, "Save")
            // The dialog shows the parent of the folder the operator picked.
            folders.currentFolder = "file:///media"
            folders.selectedFolder = "file:///media/RECEIVER"
            folders.accept()
            tryCompare(upload, "opened", true)
            compare(device.calls, ["error:", "uploadFile:file:///media/RECEIVER"])
            compare(upload.title, "vr-fw.bin uploading...")
            loader.progress.finished()
            tryCompare(upload, "visible", false)
        }

        function test_cancelClosesThenStopsThenSays_data() {
            return [
                { tag: "download", name: "downloadProgress", start: () => mouseClick(button("Download")) },
                { tag: "upload", name: "uploadProgress", start: () => {
                    loader.downloadStage.complete = true
                    mouseClick(button("Upload"))
                    tryCompare(dialog("folderDialog"), "visible", true)
                    dialog("folderDialog").selectedFolder = "file:///media/RECEIVER"
                    dialog("folderDialog").accept()
                } },
                { tag: "copy", name: "copyProgress", start: () => {
                    dialog("fileDialog").currentFolder = Qt.resolvedUrl(".")
                    dialog("fileDialog").selectedFile = Qt.resolvedUrl("tst_velmarFwLoader.qml")
                    mouseClick(button("Select"))
                    tryCompare(dialog("fileDialog"), "visible", true)
                    dialog("fileDialog").accept()
                } },
            ]
        }

        function test_cancelClosesThenStopsThenSays(data) {
            const progress = dialog(data.name)
            let visibleWhenStopped = null
            device.hooks = { "progressCancel": () => { visibleWhenStopped = progress.visible && progress.opened } }
            data.start()
            tryCompare(progress, "opened", true)
            device.clear()
            clickCancel(progress)
            compare(device.calls, ["progressCancel", "error:Downloading interrupted by user"])
            compare(visibleWhenStopped, false, "closed before the model is told")
            tryCompare(progress, "visible", false)
            // The model's finish of the cancelled operation finds nothing open.
            loader.progress.finished()
            verify(!progress.visible)
        }

        function test_theResetAsksFirst() {
            loader.downloadStage.complete = true
            const confirm = dialog("resetConfirm")
            mouseClick(button("Reset Receiver"))
            tryCompare(confirm, "opened", true)
            compare([confirm.title, confirm.text], ["Reset Receiver", "Are you sure to reset the receiver?"])
            mouseClick(Tree.find(confirm.contentItem, i => i.text === "No" && i.clicked !== undefined))
            tryCompare(confirm, "visible", false)
            compare(device.calls, [])
            mouseClick(button("Reset Receiver"))
            tryCompare(confirm, "opened", true)
            mouseClick(Tree.find(confirm.contentItem, i => i.text === "Yes" && i.clicked !== undefined))
            tryCompare(confirm, "visible", false)
            compare(device.calls, ["resetReceiver"], "the page changes only when the model says so")
        }

        function test_thePanelDrivesTheLoaderWithItsPage() {
            device.toolbar.previousPage = Enums.LastActivePage.Tools
            device.toolbar.lastActivePage = Enums.LastActivePage.Files
            device.toolbar.previousPage = Enums.LastActivePage.Files
            device.toolbar.lastActivePage = Enums.LastActivePage.Tools
            compare(device.only("fwLoader"), ["fwLoader.idle", "fwLoader.update"])
        }
    }
}
