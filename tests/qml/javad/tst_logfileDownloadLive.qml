import QtQuick
import QtQuick.Controls
import QtCore
import QtTest
import Qt.labs.folderlistmodel
import Enums
import "../shared/Tree.js" as Tree

// Downloading a log file from the simulated Javad receiver into a folder that
// already holds a file of that name, and what a download leaves polling.
Item {
    id: root

    readonly property Item contentItem: content
    readonly property url downloads: StandardPaths.writableLocation(StandardPaths.GenericDataLocation)
    property string traffic: ""

    width: 1400
    height: 900

    Item {
        id: content

        anchors.fill: parent
    }

    SignalSpy { id: connectedSpy; target: mainModel; signalName: "connected" }

    Connections {
        target: mainModel

        function onResponsedRawData(text) { root.traffic += text }
    }

    FolderListModel {
        id: saved

        folder: root.downloads
        nameFilters: ["*.jps"]
        showDirs: false
    }

    Component {
        id: pageComponent

        Item {
            width: 1380
            height: 880

            Loader {
                anchors.fill: parent
                source: "qrc:/main/Qml/Javad/Logfiles.qml"
            }
        }
    }

    TestCase {
        name: "LogfileDownloadLive"
        when: windowShown

        readonly property var logfile: mainModel.collection.receiver.javad.logfile
        readonly property var toolbar: mainModel.collection.mainToolbar

        function initTestCase() {
            toolbar.lastActivePage = Enums.LastActivePage.Files
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.javad)
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            verify(mainModel.isJavad())
        }

        function cleanupTestCase() {
            mainModel.closeCurrentPort()
        }

        function init() {
            toolbar.lastActivePage = Enums.LastActivePage.Files
        }

        function page() {
            const holder = createTemporaryObject(pageComponent, content)
            const shown = holder.children[0].item
            const list = Tree.find(shown, i => i.modelLogfile !== undefined && i.itemAtIndex !== undefined && i.widthName !== undefined)
            tryVerify(() => list.count >= 6, 5000)
            return shown
        }

        // The saved file of that name: its size and time, or null.
        function savedFile(fileName) {
            for (let i = 0; i < saved.count; ++i)
                if (saved.get(i, "fileName") === fileName)
                    return { size: saved.get(i, "fileSize"), modified: saved.get(i, "fileModified").getTime() }
            return null
        }

        // A file of the operator's, written where a download of `name` goes.
        function writeOwnFile(fileName, text) {
            const xhr = new XMLHttpRequest()
            let done = false
            xhr.onreadystatechange = () => { done = xhr.readyState === XMLHttpRequest.DONE }
            xhr.open("PUT", root.downloads + "/" + fileName)
            xhr.send(text)
            tryVerify(() => done, 5000, "the file is written")
            tryVerify(() => savedFile(fileName) !== null && savedFile(fileName).size === text.length, 5000)
        }

        // Clicks Download for `name` and accepts the downloads folder; returns
        // the button.
        function askToDownload(shown, name) {
            logfile.list.files.selectedName = name
            compare(logfile.list.files.selectedName, name)
            const download = Tree.find(shown, i => i.srcUp === "qrc:/assets/downloadU.svg")
            mouseClick(download)
            const folderDialog = findChild(download, "downloadFolder")
            tryCompare(folderDialog, "visible", true)
            folderDialog.selectedFolder = root.downloads
            folderDialog.accept()
            tryCompare(folderDialog, "visible", false)
            return download
        }

        // A file of the same name is replaced only when the operator says so.
        function test_aFileOfTheSameNameIsReplacedOnlyWhenConfirmed() {
            const shown = page()
            const name = "log0312a"
            const size = 5242
            writeOwnFile(name + ".jps", "the operator's own file")
            const before = savedFile(name + ".jps")

            // No: the file stays, nothing is asked of the receiver.
            let download = askToDownload(shown, name)
            const progress = findChild(download, "downloadProgress")
            let shownProgress = 0
            progress.aboutToShow.connect(() => ++shownProgress)
            const ask = findChild(download, "downloadReplace")
            verify(ask, "a question about the file there")
            tryCompare(ask, "opened", true)
            compare(ask.title, "Replace file")
            compare(ask.text, "The folder already holds " + name + ".jps. Replace it?")
            mouseClick(Tree.find(ask.contentItem, i => i instanceof Button && i.text === "No"))
            tryCompare(ask, "visible", false)
            wait(500)
            compare(shownProgress, 0)
            verify(!logfile.list.downloadedFile.running)
            compare(savedFile(name + ".jps").size, before.size)
            compare(savedFile(name + ".jps").modified, before.modified)

            // Yes: the receiver's file takes its place.
            askToDownload(shown, name)
            tryCompare(ask, "opened", true)
            mouseClick(Tree.find(ask.contentItem, i => i instanceof Button && i.text === "Yes"))
            tryCompare(progress, "visible", true)
            tryCompare(progress, "visible", false, 10000)
            compare(shownProgress, 1)
            tryVerify(() => savedFile(name + ".jps") !== null && savedFile(name + ".jps").size === size, 5000)

            // A name the folder does not hold is downloaded without a question.
            const other = "log0309a"
            verify(savedFile(other + ".jps") === null)
            askToDownload(shown, other)
            tryCompare(progress, "visible", true)
            verify(!ask.visible)
            tryCompare(progress, "visible", false, 10000)
            tryVerify(() => savedFile(other + ".jps") !== null && savedFile(other + ".jps").size === 734003, 5000)
        }

        // After a download the current records are read only as before: not
        // at all once the log-files page is left.
        function test_aDownloadLeavesNothingPolling() {
            const shown = page()
            verify(!logfile.slots_.active)
            const name = "log0302b"
            verify(savedFile(name + ".jps") === null)
            const download = askToDownload(shown, name)
            const progress = findChild(download, "downloadProgress")
            tryCompare(progress, "visible", true)
            tryCompare(progress, "visible", false, 10000)
            tryVerify(() => savedFile(name + ".jps") !== null, 5000)
            verify(!logfile.slots_.active, "the records were not read for a view before")

            toolbar.lastActivePage = Enums.LastActivePage.Terminal
            wait(500) // answers to what was asked before
            root.traffic = ""
            wait(2500) // longer than the records' polling period
            verify(root.traffic.indexOf("log.slots") < 0, "the records are still read: " + root.traffic)
            verify(root.traffic.indexOf("afrm.mode") < 0, "the recording state is still read")
        }
    }
}
