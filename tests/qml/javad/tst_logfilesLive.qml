import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtCore
import QtTest
import Qt.labs.folderlistmodel
import Enums
import "../shared/Tree.js" as Tree

// The log-files page over a link to the simulated Javad receiver, as an
// operator uses it: record two files a slot, see them listed, download one
// into a folder and delete it from the receiver.
Item {
    id: root

    readonly property Item contentItem: content
    readonly property url downloads: StandardPaths.writableLocation(StandardPaths.GenericDataLocation)

    width: 1400
    height: 900

    Item {
        id: content

        anchors.fill: parent
    }

    SignalSpy { id: connectedSpy; target: mainModel; signalName: "connected" }
    SignalSpy { id: errorSpy; target: mainModel; signalName: "error" }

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
        name: "LogfilesLive"
        when: windowShown

        readonly property var logfile: mainModel.collection.receiver.javad.logfile

        function initTestCase() {
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.Files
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

        function field(page, value) {
            return Tree.find(page, i => i.setValue !== undefined && i.value === value && i.visible)
        }

        function type(item, text) {
            item.forceActiveFocus()
            item.selectAll()
            for (const ch of text)
                keyClick(ch)
            keyClick(Qt.Key_Return)
        }

        function rowOf(list, name) {
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (row && row.name === name)
                    return row
            }
            return null
        }

        function test_recordListDownloadDelete() {
            const holder = createTemporaryObject(pageComponent, content)
            const page = holder.children[0].item
            const list = Tree.find(page, i => i.modelLogfile !== undefined && i.itemAtIndex !== undefined && i.widthName !== undefined)
            tryVerify(() => list.count >= 6, 5000)
            const before = list.count

            // Two files a second in each slot, slot B switched on.
            tryVerify(() => field(page, "60") !== null)
            type(field(page, "60"), "1")
            type(field(page, "10"), "2")
            const slotSwitches = Tree.all(page, i => i instanceof Switch && i.rightPadding === 0)
            compare(slotSwitches.length, 2)
            tryVerify(() => slotSwitches[0].checked)
            mouseClick(slotSwitches[1])
            tryCompare(logfile.file.dynamicData[1].defaultData.recordAvailable, "value", true)
            wait(300)

            const start = Tree.find(page, i => i instanceof Button && i.contentItem && i.contentItem.text === "Start record")
            mouseClick(start)
            tryCompare(start.contentItem, "text", "Stop record", 3000)
            // The recording ends by itself after its count; the list is read again.
            tryCompare(start.contentItem, "text", "Start record", 8000)
            tryVerify(() => list.count === before + 4, 5000)
            compare(errorSpy.count, 0, errorSpy.count ? errorSpy.signalArguments[0][0] : "")

            // Pick the newest file of slot B and download it.
            let name = ""
            for (let i = 0; i < list.count; ++i)
                if (list.itemAtIndex(i) && /^raw\d{4}b$/.test(list.itemAtIndex(i).name))
                    name = list.itemAtIndex(i).name
            verify(name !== "", "a second file of slot B")
            mouseClick(rowOf(list, name))
            compare(logfile.list.files.selectedName, name)
            const size = logfile.list.files.selectedItemSize()
            verify(size > 0)

            const download = Tree.find(page, i => i.srcUp === "qrc:/assets/downloadU.svg")
            mouseClick(download)
            const folderDialog = findChild(download, "downloadFolder")
            tryCompare(folderDialog, "visible", true)
            const progress = findChild(download, "downloadProgress")
            let shown = 0
            progress.aboutToShow.connect(() => ++shown)
            folderDialog.selectedFolder = root.downloads
            folderDialog.accept()
            tryCompare(progress, "visible", true)
            tryCompare(progress, "visible", false, 10000)
            compare(shown, 1)
            tryVerify(() => saved.count === 1)
            compare(saved.get(0, "fileName"), name + ".jps")
            compare(saved.get(0, "fileSize"), size)

            // Delete it: gone from the receiver's list.
            const remove = Tree.find(page, i => i.srcUp === "qrc:/assets/deleteU.svg")
            mouseClick(remove)
            const confirm = findChild(remove, "deleteConfirm")
            tryCompare(confirm, "opened", true)
            mouseClick(Tree.find(confirm.contentItem, i => i instanceof Button && i.text === "Yes"))
            tryVerify(() => rowOf(list, name) === null && list.count === before + 3, 5000)
            compare(logfile.list.files.selectedName, "")
            verify(Tree.text(page, String(before + 3)))
            compare(errorSpy.signalArguments.filter(a => a[0] !== ""), [])
        }
    }
}
