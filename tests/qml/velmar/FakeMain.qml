import QtQuick
import Enums
import "../satellites" as Satellites

// Stands in for `mainModel` towards the documents created through component():
// a connected Velmar receiver whose models write every call, and every status
// text and connection call of the pages, into `calls`, in the order made.
Item {
    id: scope

    required property var realModel
    property bool connectedState: true
    property bool overBluetooth: false
    // Run inside closeCurrentPort(), as a main window that drops the page set
    // in the middle of the caller's handler would.
    property var whileClosing: null
    // Never replaced (clear it with clear()): bindings keep the one journal.
    readonly property var calls: []
    // Run after a call of that name is written down: name -> function.
    property var hooks: ({})

    readonly property alias toolbar: fakeToolbar
    readonly property alias info: fakeInfo
    readonly property alias satellites: fakeSatellites
    readonly property alias files: fakeFiles
    readonly property alias list: fakeList
    readonly property alias removeAll: fakeRemoveAll
    readonly property alias current: fakeCurrent
    readonly property alias session: fakeSession
    readonly property alias tools: fakeTools
    readonly property alias reset: fakeReset
    readonly property alias fwLoader: fakeFwLoader

    function log(text) {
        calls.push(text)
        const hook = hooks[text.split(":")[0]]
        if (hook)
            hook()
    }

    function clear() {
        calls.splice(0, calls.length)
    }

    // The entries of `calls` that start with one of the prefixes.
    function only(...prefixes) {
        return calls.filter(c => prefixes.some(p => c.startsWith(p)))
    }

    function component(url) {
        return Qt.createComponent(url)
    }

    readonly property QtObject mainModel: QtObject {
        signal connected()
        signal disconnected()
        signal error(string text)
        signal message(string text)
        signal responsedRawData(string text)

        readonly property QtObject collection: QtObject {
            readonly property var style: scope.realModel.collection.style
            readonly property var language: scope.realModel.collection.language
            readonly property var mainToolbar: fakeToolbar
            readonly property QtObject terminalMode: QtObject { property bool active: false }
            readonly property QtObject receiver: QtObject {
                readonly property QtObject velmar: QtObject {
                    readonly property var info: fakeInfo
                    readonly property var satellites: fakeSatellites
                    readonly property var files: fakeFiles
                    readonly property var tools: fakeTools
                }
                readonly property QtObject satellites: QtObject { readonly property var systems: fakeSystems }
            }
        }

        function isConnected() { return scope.connectedState }
        function win32() { return false }
        function isVelmar() { return true }
        function isJavad() { return false }
        function isSino() { return false }
        function isVelmarModem() { return false }
        function bluetooth() {
            scope.log("bluetooth")
            return scope.overBluetooth
        }
        function closeCurrentPort() {
            scope.log("closeCurrentPort")
            if (scope.whileClosing)
                scope.whileClosing()
        }
        function reconnectEx(seconds) { scope.log("reconnectEx:" + seconds) }

        onError: text => scope.log("error:" + text)
        onMessage: text => scope.log("message:" + text)
    }

    component Activity: QtObject {
        required property string tag
        property bool expanded: false

        function update() { scope.log(tag + ".update") }
        function idle() { scope.log(tag + ".idle") }
    }

    component Param: QtObject {
        required property string tag
        property string name: tag
        property var value: ""

        onValueChanged: scope.log(tag + "=" + value)
    }

    component Choice: QtObject {
        required property string tag
        property string name: tag
        property int index: 0
        property var values: []

        function selected(index) { scope.log(tag + ".selected:" + index) }

        onIndexChanged: scope.log(tag + ".index=" + index)
    }

    QtObject {
        id: fakeToolbar

        property int lastActivePage: Enums.LastActivePage.Connect
        property int previousPage: -1

        function isPreviousPage(page) { return page === previousPage }
        function update() { scope.log("toolbar.update") }

        onLastActivePageChanged: scope.log("page=" + lastActivePage)
    }

    Activity {
        id: fakeInfo

        readonly property var id: ({ "name": "Receiver ID", "value": "SIM-V-03158" })
        readonly property var port: ({ "name": "Port", "value": "USB" })
        readonly property var version: ({
            "model": { "name": "Model", "value": "VR-SIM" },
            "gnss": { "name": "GNSS board", "value": "1.9.3" },
            "fcb": { "name": "Control board", "value": "2.4.1" },
            "uboot": { "name": "Boot loader", "value": "2021.07" },
            "linuxVer": { "name": "Operating system", "value": "Linux 5.10" }
        })
        readonly property ListModel options: ListModel {}

        tag: "info"
    }

    FakeVelmarSatellites {
        id: fakeSatellites

        journal: scope.calls
    }

    Satellites.FakeSystems { id: fakeSystems }

    Activity {
        id: fakeFiles

        readonly property var list: fakeList
        readonly property var current: fakeCurrent
        readonly property var session: fakeSession

        tag: "files"
    }

    QtObject {
        id: fakeList

        readonly property var files: FakeFileList { journal: scope.calls }
        readonly property QtObject removeFile: QtObject {
            function process(name) { scope.log("removeFile:" + name) }
        }
        readonly property var removeAll: fakeRemoveAll
    }

    QtObject {
        id: fakeRemoveAll

        signal count(int n)
        signal step()
        signal finished()

        function process(names) { scope.log("removeAll:" + names.join("|")) }
        function cancel() { scope.log("removeAll.cancel") }
    }

    ListModel {
        id: fakeCurrent

        property bool writing: false
        property string noData: "No file is being written"
        property bool closeMessages: true
        readonly property var startPeriod: Choice { tag: "startPeriod"; values: ["1", "5", "10"] }

        function startDefaultMessages() { scope.log("startDefaultMessages") }
        function closeFile() { scope.log("closeFile") }

        onCloseMessagesChanged: scope.log("closeMessages=" + closeMessages)
    }

    QtObject {
        id: fakeSession

        readonly property var emmMode: Choice { tag: "emmMode"; values: ["Static", "Kinematic"] }
        readonly property var fileDuration: Param { tag: "fileDuration"; name: "File duration, min"; value: 60 }
        readonly property var fnamePrefix: Param { tag: "fnamePrefix"; name: "File name prefix"; value: "VR" }
        readonly property var fnameMode: Choice { tag: "fnameMode"; values: ["Prefix and time", "Prefix and counter"] }
    }

    QtObject {
        id: fakeTools

        readonly property var scatterPlot: Activity { tag: "scatterPlot" }
        readonly property var distToLast: Activity { tag: "distToLast" }
        readonly property var resetReceiver: fakeReset
        readonly property var fwLoader: fakeFwLoader
    }

    Activity {
        id: fakeReset

        signal restartStarted()

        function noClearSettings() { scope.log("noClearSettings") }
        function clearSettings() { scope.log("clearSettings") }

        tag: "resetReceiver"
    }

    Activity {
        id: fakeFwLoader

        property string fileName: "vr-fw.bin"
        readonly property QtObject downloadStage: QtObject {
            property string info: "1. Select the file."
            property var nameFilters: ["Firmware (vr-fw.bin)"]
            property bool complete: false
        }
        readonly property QtObject uploadStage: QtObject {
            property string info: "2. Select the receiver's drive."
            property string fileSize: ""
        }
        readonly property QtObject resetStage: QtObject {
            property string info: "3. Reset the receiver."
        }
        readonly property QtObject progress: QtObject {
            property int size: 0
            property int step: 0

            signal finished()
        }

        signal resetReceiverOccured()
        signal error(string text)

        function copyFile(url) { scope.log("copyFile:" + url) }
        function downloadFile() { scope.log("downloadFile") }
        function uploadFile(url) { scope.log("uploadFile:" + url) }
        function resetReceiver() { scope.log("resetReceiver") }
        function progressCancel() { scope.log("progressCancel") }

        tag: "fwLoader"
    }
}
