import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Velmar page set over the simulated receiver, as an operator meets it:
// the pages ask the receiver for nothing until they are opened, one page shows
// at a time, and a file recorded on the files page can be found in the list
// and deleted there.
Item {
    id: root

    readonly property Item contentItem: content

    width: 1380
    height: 760

    SignalSpy {
        id: connectedSpy
        target: mainModel
        signalName: "connected"
    }

    SignalSpy {
        id: disconnectedSpy
        target: mainModel
        signalName: "disconnected"
    }

    Item {
        id: content

        anchors.fill: parent

        // Where the main window keeps a page set.
        Loader {
            id: pageSet

            anchors.fill: parent
        }
    }

    TestCase {
        name: "VelmarLive"
        when: windowShown

        readonly property var collection: mainModel.collection
        readonly property var toolbar: collection.mainToolbar
        readonly property var velmar: collection.receiver.velmar
        property string traffic: ""

        function received(text) {
            traffic += text
        }

        function connectReceiver() {
            collection.connection.source = Enums.ConnectionSource.SerialPort
            const ports = collection.connection.port.serialPort.port
            ports.index = ports.values.indexOf("SIM-VELMAR")
            connectedSpy.clear()
            mainModel.openNewPort()
            connectedSpy.wait(10000)
        }

        function initTestCase() {
            mainModel.responsedRawData.connect(received)
        }

        function init() {
            toolbar.lastActivePage = Enums.LastActivePage.Connect
            connectReceiver()
            traffic = ""
            pageSet.source = "qrc:/main/Qml/Velmar.qml"
            tryCompare(pageSet, "status", Loader.Ready)
        }

        function cleanup() {
            pageSet.source = ""
            toolbar.lastActivePage = Enums.LastActivePage.Connect
            if (mainModel.isConnected()) {
                disconnectedSpy.clear()
                mainModel.closeCurrentPort()
                disconnectedSpy.wait(5000)
            }
        }

        function pages() {
            return pageSet.item.children.filter(c => c.page !== undefined)
        }

        function shown() {
            return pages().filter(p => p.visible).map(p => p.page)
        }

        function open(page) {
            toolbar.lastActivePage = page
        }

        function test_thePagesAskNothingUntilTheyAreOpened() {
            compare(pages().map(p => p.page), [Enums.LastActivePage.ReceiverParams, Enums.LastActivePage.Terminal,
                                               Enums.LastActivePage.Satellites, Enums.LastActivePage.Files,
                                               Enums.LastActivePage.Tools])
            compare(shown(), [])
            wait(1500)
            for (const answer of ["#END,files,", "#END,rec.current,", "#END,ports,", "#VAL,sat.elMask,"])
                verify(traffic.indexOf(answer) < 0, answer + " before its page was opened")
            open(Enums.LastActivePage.Files)
            compare(shown(), [Enums.LastActivePage.Files])
            tryVerify(() => traffic.indexOf("#END,files,") >= 0 && traffic.indexOf("#END,rec.current,") >= 0, 20000)
            verify(traffic.indexOf("#END,ports,") < 0 && traffic.indexOf("#VAL,sat.elMask,") < 0)
            open(Enums.LastActivePage.Satellites)
            compare(shown(), [Enums.LastActivePage.Satellites])
            tryVerify(() => traffic.indexOf("#VAL,sat.elMask,") >= 0, 20000)
            verify(traffic.indexOf("#END,ports,") < 0)
            open(Enums.LastActivePage.ReceiverParams)
            compare(shown(), [Enums.LastActivePage.ReceiverParams])
            tryVerify(() => traffic.indexOf("#END,ports,") >= 0, 20000)
            open(Enums.LastActivePage.Tools)
            compare(shown(), [Enums.LastActivePage.Tools])
            // The shared terminal, under the identifier the set gave it.
            open(Enums.LastActivePage.Terminal)
            compare(shown(), [Enums.LastActivePage.Terminal])
            open(Enums.LastActivePage.Menu)
            compare(shown(), [])
        }

        function test_droppingThePageSetClearsTheSatellites() {
            open(Enums.LastActivePage.Satellites)
            tryVerify(() => velmar.satellites.count > 0, 5000)
            pageSet.source = ""
            compare(velmar.satellites.count, 0)
            wait(1500)
            compare(velmar.satellites.count, 0, "nothing polls the list any more")
        }

        function test_aRecordedFileIsListedAndDeleted() {
            open(Enums.LastActivePage.Files)
            const page = pageSet.item.children.find(p => p.page === Enums.LastActivePage.Files)
            const files = velmar.files.list.files
            tryVerify(() => files.count > 0, 3000)
            const before = files.count
            const start = Tree.find(page, i => i.text === "Start" && i.clicked !== undefined && i.visible)
            mouseClick(start)
            tryVerify(() => velmar.files.current.writing, 3000)
            const name = velmar.files.current.names()[0]
            tryVerify(() => Tree.text(page, name), 3000)
            const close = Tree.find(page, i => i.text === "Close" && i.clicked !== undefined && i.visible)
            mouseClick(close)
            tryVerify(() => !velmar.files.current.writing, 3000)
            // The closed file is the list's newest.
            tryVerify(() => files.count === before + 1 && files.names()[0] === name, 3000)
            const row = () => Tree.find(page, i => i.name === name && i.selected !== undefined && i.date !== undefined)
            tryVerify(() => row() !== null, 3000)
            mouseClick(row())
            compare(files.selectedName, name)
            const deleteButton = Tree.find(page, i => i.srcUp !== undefined && i.srcUp.indexOf("delete") >= 0)
            const confirm = findChild(deleteButton, "deleteConfirm")
            mouseClick(deleteButton)
            tryCompare(confirm, "opened", true)
            compare(confirm.text, "Are you sure to delete " + name + "?")
            mouseClick(Tree.find(confirm.contentItem, i => i.text === "Yes" && i.clicked !== undefined))
            tryVerify(() => files.count === before && files.names().indexOf(name) < 0, 3000)
            tryVerify(() => row() === null, 3000)
            compare(files.total, before)
        }
    }
}
