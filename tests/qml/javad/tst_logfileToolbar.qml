import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// Delete and Download act on the file selected when they are pressed, in the
// order the model needs; the count of files follows the list.
Item {
    id: root

    readonly property var standIn: mainModel
    readonly property Item contentItem: content

    width: 1000
    height: 700

    Item {
        id: content

        anchors.fill: parent
    }

    FakeJavad {
        id: device

        realModel: root.standIn
    }

    TestCase {
        name: "LogfileToolbar"
        when: windowShown

        readonly property string folder: "file:///tmp/velmar-downloads"

        function init() {
            wait(1) // the last test's panels are gone before their model is used again
            device.connected = true
            device.downloadMode = false
            device.files.selectedName = ""
            device.download.count = 0
            device.download.step = 0
            device.download.existing = []
            device.records.active = true
            device.toolbar.lastActivePage = Enums.LastActivePage.Files
            device.fill(device.files, [
                { name: "log0302a", size: "2.37 MB", date: "2026-03-02 08:12", bytes: 2480123 },
                { name: "base0305a", size: "15.00 MB", date: "2026-03-05 06:00", bytes: 15728640 },
            ])
            device.clear()
        }

        function make(width) {
            const component = device.component("qrc:/main/Qml/Javad/Logfiles/ListPanel/Toolbar.qml")
            compare(component.status, Component.Ready, component.errorString())
            const toolbar = createTemporaryObject(component, content, { width: width ?? 600, model: device.logfile })
            verify(toolbar)
            device.clear()
            return toolbar
        }

        function button(toolbar, icon) {
            return Tree.find(toolbar, i => i.srcUp === "qrc:/assets/" + icon + "U.svg")
        }

        function yes(dialog) {
            const buttons = Tree.all(dialog.contentItem, i => i instanceof Button)
            return buttons.find(b => b.text === "Yes")
        }

        // Chooses `folder` in the open folder dialog and accepts it; the
        // progress dialog then opens.
        function acceptFolder(toolbar, folderUrl) {
            const dialog = findChild(toolbar, "downloadFolder")
            tryCompare(dialog, "visible", true)
            verify(!content.enabled)
            dialog.currentFolder = folderUrl + "/.."
            dialog.selectedFolder = folderUrl
            dialog.accept()
            const progress = findChild(toolbar, "downloadProgress")
            tryCompare(progress, "opened", true)
            return progress
        }

        function cancelButton(progress) {
            return Tree.all(progress.contentItem, i => i instanceof Button).find(b => b.text === "Cancel")
        }

        function test_placesAndIcons() {
            const toolbar = make()
            const del = button(toolbar, "delete")
            const download = button(toolbar, "download")
            compare(del.x, 8)
            compare(download.x, del.x + del.width + 12)
            compare(del.srcDisable, "qrc:/assets/deleteX.svg")
            compare([download.srcUp, download.srcFocus, download.srcDisable],
                    ["qrc:/assets/downloadU.svg", "qrc:/assets/downloadF.svg", "qrc:/assets/downloadX.svg"])
            compare(del.height, toolbar.height * 0.8)
        }

        function test_totalFollowsTheList() {
            const toolbar = make()
            compare(Tree.texts(toolbar), ["2", "Total files: "])
            device.files.append({ name: "log0309a", size: "1 kB", date: "", bytes: 1024 })
            compare(Tree.texts(toolbar)[0], "3")
            const value = Tree.text(toolbar, "3")
            const label = Tree.text(toolbar, "Total files: ")
            compare(value.mapToItem(toolbar, value.width, 0).x, toolbar.width - 8)
            compare(label.mapToItem(toolbar, label.width, 0).x, value.mapToItem(toolbar, 0, 0).x - 8)
        }

        // The count's label stays whole: on one line in a wide toolbar, on
        // two in a phone's narrow one, both within the toolbar's height.
        function test_theTotalStaysWhole_data() {
            return [ { tag: "wide", width: 600, lines: 1 }, { tag: "narrow", width: 190, lines: 2 } ]
        }

        function test_theTotalStaysWhole(data) {
            const toolbar = make(data.width)
            const label = Tree.text(toolbar, "Total files: ")
            verify(label)
            verify(!label.truncated, label.width + " px")
            compare(label.lineCount, data.lines)
            verify(label.contentHeight <= toolbar.height, label.contentHeight + " in " + toolbar.height)
        }

        // Nothing selected, nothing listed or nothing connected: no dialog, no call.
        function test_buttonsDoNothingWithoutAListedSelection_data() {
            return [
                { tag: "delete, nothing selected", icon: "delete", select: "", connected: true },
                { tag: "delete, empty list", icon: "delete", select: "", empty: true, connected: true },
                { tag: "download, nothing selected", icon: "download", select: "", connected: true },
                { tag: "download, not connected", icon: "download", select: "log0302a", connected: false },
            ]
        }

        function test_buttonsDoNothingWithoutAListedSelection(data) {
            const toolbar = make()
            if (data.empty)
                device.files.clear()
            device.files.selectedName = data.select
            device.connected = data.connected
            device.clear()
            mouseClick(button(toolbar, data.icon))
            wait(100)
            verify(!findChild(toolbar, "deleteConfirm").visible)
            verify(!findChild(toolbar, "downloadFolder").visible)
            compare(device.actions(), [])
            verify(content.enabled)
        }

        function test_deleteAsksThenRemovesTheFileAskedAbout_data() {
            return [
                { tag: "yes", answer: "yes", calls: ["remove:base0305a"] },
                { tag: "no", answer: "no", calls: [] },
            ]
        }

        function test_deleteAsksThenRemovesTheFileAskedAbout(data) {
            const toolbar = make()
            device.files.selectedName = "base0305a"
            device.clear()
            mouseClick(button(toolbar, "delete"))
            const dialog = findChild(toolbar, "deleteConfirm")
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Delete logfile")
            compare(dialog.text, "Are you sure to delete base0305a?")
            // The list is read again behind the question and the selection moves on.
            device.files.selectedName = "log0302a"
            compare(dialog.text, "Are you sure to delete base0305a?")
            device.clear()
            if (data.answer === "yes")
                mouseClick(yes(dialog))
            else
                mouseClick(Tree.all(dialog.contentItem, i => i instanceof Button).find(b => b.text === "No"))
            tryCompare(dialog, "visible", false)
            compare(device.actions(), data.calls)
        }

        // Folder, then progress: the status line is cleared, the file and record
        // models pause, and the download starts, all in this order.
        function test_aCompletedDownload() {
            const toolbar = make()
            device.files.selectedName = "base0305a"
            mouseClick(button(toolbar, "download"))
            device.files.selectedName = "log0302a" // moves on while the folder is chosen
            device.clear()
            const progress = acceptFolder(toolbar, folder)
            compare(device.actions(), ["error:", "file.idle", "slots.idle",
                                       "start:base0305a|15728640|" + folder + "/base0305a.jps"])
            compare(progress.title, "base0305a downloading...")
            device.download.count = 15360
            device.download.step = 512
            compare(progress.count, 15360)
            compare(progress.current, 512)
            device.clear()
            device.download.stopped()
            compare(device.actions(), ["file.update"])
            tryCompare(progress, "visible", false)
            compare(device.actions(), ["file.update", "slots.update"])
            verify(content.enabled)
        }

        function test_cancelAsksTheModelAndWaitsForItsEnd() {
            const toolbar = make()
            device.files.selectedName = "log0302a"
            mouseClick(button(toolbar, "download"))
            const progress = acceptFolder(toolbar, folder)
            device.clear()
            mouseClick(cancelButton(progress))
            mouseClick(cancelButton(progress))
            compare(device.actions(), ["abort", "error:Downloading interrupted by user",
                                       "abort", "error:Downloading interrupted by user"])
            keyClick(Qt.Key_Escape)
            mouseClick(content, 5, 5)
            verify(progress.visible)
            device.clear()
            device.download.stopped()
            tryCompare(progress, "visible", false)
            compare(device.actions(), ["file.update", "slots.update"])
        }

        function test_rejectingTheFolderStartsNothing() {
            const toolbar = make()
            device.files.selectedName = "log0302a"
            mouseClick(button(toolbar, "download"))
            const dialog = findChild(toolbar, "downloadFolder")
            tryCompare(dialog, "visible", true)
            device.clear()
            dialog.reject()
            tryCompare(dialog, "visible", false)
            wait(50)
            compare(device.actions(), [])
            verify(!findChild(toolbar, "downloadProgress").visible)
        }

        // An end that no download of this panel paused for resumes nothing.
        function test_anEndWithoutItsDownloadLeavesTheModelsAlone() {
            make()
            device.download.stopped()
            wait(50)
            compare(device.actions(), [])
        }

        // A download resumes what it paused and nothing more: records no view
        // reads stay idle; once the page changes or the connection ends, the
        // page's own activity has taken over.
        function test_aDownloadResumesOnlyWhatItPaused_data() {
            return [
                { tag: "records not read", recordsActive: false,
                  paused: ["file.idle"], resumed: ["file.update"] },
                { tag: "page left meanwhile", recordsActive: true, leave: true,
                  paused: ["file.idle", "slots.idle"], resumed: ["slots.update"] },
                { tag: "connection ended meanwhile", recordsActive: true, disconnect: true,
                  paused: ["file.idle", "slots.idle"], resumed: [] },
            ]
        }

        function test_aDownloadResumesOnlyWhatItPaused(data) {
            const toolbar = make()
            device.records.active = data.recordsActive
            device.files.selectedName = "log0302a"
            mouseClick(button(toolbar, "download"))
            device.clear()
            const progress = acceptFolder(toolbar, folder)
            compare(device.actions().filter(a => a.endsWith(".idle")), data.paused)
            if (data.leave)
                device.toolbar.show(Enums.LastActivePage.Terminal)
            if (data.disconnect) {
                device.connected = false
                device.mainModel.disconnected()
            }
            device.clear()
            device.download.stopped()
            tryCompare(progress, "visible", false)
            wait(50)
            compare(device.actions().filter(a => a !== "lastActivePage=" + Enums.LastActivePage.Terminal), data.resumed)
        }

        // A file of that name in the folder: asked about first; No starts nothing.
        function test_aFileThereIsReplacedOnlyWhenConfirmed_data() {
            return [
                { tag: "yes", answer: "Yes", started: true },
                { tag: "no", answer: "No", started: false },
            ]
        }

        function test_aFileThereIsReplacedOnlyWhenConfirmed(data) {
            const toolbar = make()
            device.files.selectedName = "log0302a"
            device.download.existing = [folder + "/log0302a.jps"]
            mouseClick(button(toolbar, "download"))
            const dialog = findChild(toolbar, "downloadFolder")
            tryCompare(dialog, "visible", true)
            dialog.selectedFolder = folder
            device.clear()
            dialog.accept()
            const ask = findChild(toolbar, "downloadReplace")
            tryCompare(ask, "opened", true)
            compare(ask.title, "Replace file")
            compare(ask.text, "The folder already holds log0302a.jps. Replace it?")
            compare(device.actions(), [])
            mouseClick(Tree.all(ask.contentItem, i => i instanceof Button).find(b => b.text === data.answer))
            tryCompare(ask, "visible", false)
            const progress = findChild(toolbar, "downloadProgress")
            if (data.started) {
                tryCompare(progress, "opened", true)
                compare(device.actions(), ["error:", "file.idle", "slots.idle",
                                           "start:log0302a|2480123|" + folder + "/log0302a.jps"])
            } else {
                wait(300)
                verify(!progress.visible)
                compare(device.actions(), [])
            }
        }

        // The target is the accepted folder joined with the name the model saves
        // the device's file under, encoded as part of the URL.
        function test_theTargetPath_data() {
            return [
                { tag: "plain", folder: "file:///tmp/dl", name: "log0312a", path: "file:///tmp/dl/log0312a.jps" },
                { tag: "folder with a slash", folder: "file:///tmp/dl/", name: "log0312a", path: "file:///tmp/dl/log0312a.jps" },
                { tag: "root folder", folder: "file:///", name: "log0312a", path: "file:///log0312a.jps" },
                { tag: "name with a suffix", folder: "file:///tmp/dl", name: "log.jps", path: "file:///tmp/dl/log.jps.jps" },
                { tag: "name with a path", folder: "file:///tmp/dl", name: "../../etc/passwd", path: "file:///tmp/dl/passwd.jps" },
                { tag: "URL characters", folder: "file:///tmp/dl", name: "a#b c%?", path: "file:///tmp/dl/a%23b%20c%25_.jps" },
                { tag: "folder with blanks", folder: "file:///tmp/my logs", name: "x", path: "file:///tmp/my logs/x.jps" },
            ]
        }

        function test_theTargetPath(data) {
            const toolbar = make()
            const download = button(toolbar, "download")
            compare(download.filePath(data.folder, data.name), data.path)
        }
    }
}
