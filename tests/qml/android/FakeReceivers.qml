import QtQuick
import Enums
import "../velmarParams" as VelmarParams

// Stands in for `mainModel` towards the documents made through component(): a
// device that connects and disconnects on demand, a toolbar, the remembered
// tabs and the Javad and Velmar models whose activity models write update()
// and idle() into `journal`, as do the toolbar, the tab writes ("pages.logfiles=3",
// every write, also of the value already stored), the connection calls and the
// status texts. What the panels show below the polled models is the real tree's.
Item {
    id: scope

    required property var realModel
    required property var journal
    property bool deviceConnected: true

    readonly property alias toolbar: fakeToolbar
    readonly property alias javad: fakeJavad
    readonly property alias velmar: fakeVelmar
    readonly property var real: realModel.collection.receiver
    // The stored indices, read and written as the pages do through `pages`.
    property var stored: ({ "menu": 0, "receiverParams": 0, "logfiles": 0, "satellites": 0 })
    readonly property var pages: ({
        get menu() { return scope.stored.menu },
        set menu(v) { scope.write("menu", v) },
        get receiverParams() { return scope.stored.receiverParams },
        set receiverParams(v) { scope.write("receiverParams", v) },
        get logfiles() { return scope.stored.logfiles },
        set logfiles(v) { scope.write("logfiles", v) },
        get satellites() { return scope.stored.satellites },
        set satellites(v) { scope.write("satellites", v) }
    })

    function write(name, value) {
        stored[name] = value
        journal.add("pages." + name + "=" + value)
    }

    function connectDevice() {
        deviceConnected = true
        mainModel.connected()
    }

    function disconnectDevice() {
        deviceConnected = false
        mainModel.disconnected()
    }

    // Components made here resolve `mainModel` to the fake below.
    function component(url) {
        return Qt.createComponent(url)
    }

    readonly property QtObject mainModel: QtObject {
        signal connected()
        signal disconnected()
        signal error(string text)
        signal message(string text)

        readonly property QtObject collection: QtObject {
            readonly property var style: scope.realModel.collection.style
            readonly property var language: scope.realModel.collection.language
            readonly property var mainToolbar: fakeToolbar
            readonly property var pages: scope.pages
            readonly property QtObject receiver: QtObject {
                readonly property var javad: fakeJavad
                readonly property var velmar: fakeVelmar
                readonly property var satellites: scope.real.satellites
            }
        }

        function isConnected() { return scope.deviceConnected }
        function isJavad() { return false }
        function isVelmar() { return false }
        function isSino() { return false }
        function isVelmarModem() { return false }
        function win32() { return false }
        function isDownloadMode() { return false }
        function reconnect() { scope.journal.add("reconnect") }
        function reconnectEx(seconds) { scope.journal.add("reconnectEx:" + seconds) }
        function closeCurrentPort() { scope.journal.add("closeCurrentPort") }

        onError: text => scope.journal.add("error:" + text)
        onMessage: text => scope.journal.add("message:" + text)
    }

    component Activity: QtObject {
        required property string tag

        function update() { scope.journal.add(tag + ".update") }
        function idle() { scope.journal.add(tag + ".idle") }
    }

    QtObject {
        id: fakeToolbar

        property int lastActivePage: Enums.LastActivePage.Connect
        property int previousPage: -1

        function isPreviousPage(page) { return page === previousPage }
        function update() { scope.journal.add("toolbar.update") }

        // Moves to another page the way the toolbar model does.
        function show(page) {
            previousPage = lastActivePage
            lastActivePage = page
        }

        onLastActivePageChanged: scope.journal.add("page=" + lastActivePage)
    }

    FakeJavadModel {
        id: fakeJavad

        journal: scope.journal
        real: scope.real.javad
    }

    QtObject {
        id: fakeVelmar

        readonly property var realVelmar: scope.real.velmar

        readonly property VelmarParams.MeasModel meas: VelmarParams.MeasModel { journal: scope.journal }
        readonly property VelmarParams.PortsModel ports: VelmarParams.PortsModel { journal: scope.journal }
        readonly property VelmarParams.FakeParams params: VelmarParams.FakeParams { journal: scope.journal }

        readonly property Activity files: Activity {
            readonly property var list: fakeVelmar.realVelmar.files.list
            readonly property var current: fakeVelmar.realVelmar.files.current
            readonly property var session: fakeVelmar.realVelmar.files.session

            tag: "files"
        }

        readonly property QtObject tools: QtObject {
            readonly property var scatterPlot: fakeVelmar.realVelmar.tools.scatterPlot
            readonly property var resetReceiver: fakeVelmar.realVelmar.tools.resetReceiver
            readonly property var distToLast: fakeVelmar.realVelmar.tools.distToLast
            readonly property Activity fwLoader: Activity {
                readonly property var real: fakeVelmar.realVelmar.tools.fwLoader
                readonly property var downloadStage: real.downloadStage
                readonly property var uploadStage: real.uploadStage
                readonly property var resetStage: real.resetStage
                readonly property var progress: real.progress
                readonly property string fileName: real.fileName

                signal resetReceiverOccured()
                signal error(string text)

                function copyFile(url) { scope.journal.add("copyFile:" + url) }
                function downloadFile() { scope.journal.add("downloadFile") }
                function uploadFile(url) { scope.journal.add("uploadFile:" + url) }
                function resetReceiver() { scope.journal.add("resetReceiver") }
                function progressCancel() { scope.journal.add("progressCancel") }

                tag: "fwLoader"
            }
        }
    }
}
