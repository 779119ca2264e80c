import QtQuick
import Enums

// Stands in for `mainModel` towards every document created through component():
// a Javad receiver's log-file, information, option-table and tools models and
// a toolbar; every call and write the documents make goes into `calls`. Style
// and language are the real ones.
Item {
    id: scope

    required property var realModel
    property bool connected: true
    property bool downloadMode: false
    property var calls: []

    readonly property alias toolbar: fakeToolbar
    readonly property alias logfile: fakeLogfile
    readonly property alias files: fakeFiles
    readonly property alias records: fakeRecords
    readonly property alias download: fakeDownload
    readonly property alias mode: fakeMode
    readonly property alias oaf: fakeOaf
    readonly property alias reset: fakeReset
    readonly property alias satellites: fakeSatellites

    function log(text) {
        calls.push(text)
    }

    function clear() {
        calls = []
    }

    // The calls that are not queries of the connection state.
    function actions() {
        return calls.filter(c => c !== "isDownloadMode" && c !== "isConnected")
    }

    function component(url) {
        return Qt.createComponent(url)
    }

    // Rows of a sortable list, and its sort as the model keeps it.
    function fill(list, rows) {
        list.clear()
        for (const row of rows)
            list.append(row)
    }

    readonly property QtObject mainModel: QtObject {
        signal connected()
        signal disconnected()
        signal error(string text)
        signal message(string text)

        readonly property QtObject collection: QtObject {
            readonly property var style: scope.realModel.collection.style
            readonly property var language: scope.realModel.collection.language
            readonly property var about: scope.realModel.collection.about
            readonly property var terminalMode: scope.realModel.collection.terminalMode
            readonly property var mainToolbar: fakeToolbar
            readonly property QtObject receiver: QtObject {
                readonly property QtObject javad: QtObject {
                    readonly property var logfile: fakeLogfile
                    readonly property var oaf: fakeOaf
                    readonly property var satellites: fakeSatellites
                    readonly property QtObject tools: QtObject {
                        readonly property var resetReceiver: fakeReset
                    }
                }
            }
        }

        function isConnected() { scope.log("isConnected"); return scope.connected }
        function isDownloadMode() { scope.log("isDownloadMode"); return scope.downloadMode }
        function isJavad() { return scope.connected }
        function isSino() { return false }
        function isVelmar() { return false }
        function isVelmarModem() { return false }
        function win32() { return false }
        function closeCurrentPort() { scope.log("closeCurrentPort") }
        function reconnectEx(seconds) { scope.log("reconnectEx:" + seconds) }

        onError: text => scope.log("error:" + text)
        onMessage: text => scope.log("message:" + text)
    }

    QtObject {
        id: fakeToolbar

        property int lastActivePage: Enums.LastActivePage.Files
        property int previousPage: -1

        function isPreviousPage(page) { return page === previousPage }
        function update() { scope.log("toolbar.update") }

        // Moves to another page the way the toolbar model does.
        function show(page) {
            previousPage = lastActivePage
            lastActivePage = page
        }

        onLastActivePageChanged: scope.log("lastActivePage=" + lastActivePage)
    }

    component Param: QtObject {
        required property string tag
        property string name: tag
        property var value: ""

        onValueChanged: scope.log(tag + "=" + value)
    }

    component Activity: QtObject {
        required property string tag

        function update() { scope.log(tag + ".update") }
        function idle() { scope.log(tag + ".idle") }
    }

    component Slot: QtObject {
        id: slotData

        required property string slotId
        readonly property QtObject defaultData: QtObject {
            readonly property var recordAvailable: Param { tag: slotData.slotId + ".record"; value: false }
            readonly property var prefix: Param { tag: slotData.slotId + ".prefix"; name: "Prefix"; value: "log" }
            readonly property var recordPeriod: Param { tag: slotData.slotId + ".period"; name: "Record Period, s"; value: 1 }
        }
        readonly property QtObject statusData: QtObject {
            readonly property var currentName: Param { tag: slotData.slotId + ".currentName"; value: "" }
            readonly property var currentSize: Param { tag: slotData.slotId + ".currentSize"; value: 0 }

            function update() { scope.log(slotData.slotId + ".status.update") }
            function idle() { scope.log(slotData.slotId + ".status.idle") }
        }
    }

    Param { id: fakeMode; tag: "mode"; value: false }

    ListModel {
        id: fakeFiles

        property string selectedName: ""
        property int sortedColumn: -1
        property bool up: true

        function ascending() { return up }
        function sortColumn(column) {
            scope.log("sortColumn:" + column)
        }
        function selectedItemSize() {
            for (let i = 0; i < count; ++i)
                if (get(i).name === selectedName)
                    return get(i).bytes
            return -1
        }

        onSelectedNameChanged: scope.log("selectedName=" + selectedName)
    }

    QtObject {
        id: fakeDownload

        property int count: 0
        property int step: 0
        // The paths where a file already is.
        property var existing: []

        signal stopped()

        function exists(path) { return existing.indexOf(path) >= 0 }

        function start(name, size, path) { scope.log("start:" + name + "|" + size + "|" + path) }
        function abort() { scope.log("abort") }
        // The model's own naming of a saved file.
        function fileName(name) {
            return scope.realModel.collection.receiver.javad.logfile.list.downloadedFile.fileName(name)
        }
    }

    QtObject {
        id: fakeLogfile

        function update() { scope.log("logfile.update") }
        function idle() { scope.log("logfile.idle") }

        readonly property QtObject memory: QtObject {
            readonly property var free: Param { tag: "free"; value: "" }
            readonly property var available: Param { tag: "available"; value: "" }

            function update() { scope.log("memory.update") }
        }

        readonly property QtObject list: QtObject {
            readonly property var files: fakeFiles
            readonly property var downloadedFile: fakeDownload
            readonly property QtObject removeFile: QtObject {
                function process(name) { scope.log("remove:" + name) }
            }

            function update() { scope.log("list.update") }
        }

        readonly property QtObject file: QtObject {
            readonly property QtObject afrmData: QtObject {
                readonly property var period: Param { tag: "period"; name: "Period"; value: 10 }
                readonly property var count: Param { tag: "count"; name: "Count"; value: 3 }
                readonly property var countRemains: Param { tag: "countRemains"; name: "Count Remains"; value: 2 }
                readonly property var mode: fakeMode

                function update() { scope.log("afrm.update") }
                function idle() { scope.log("afrm.idle") }
            }
            readonly property QtObject requestData: QtObject {
                readonly property QtObject files: QtObject {
                    property var values: ["a", "b"]
                }
            }
            readonly property var dynamicData: [slotA, slotB]

            function update() { scope.log("file.update") }
            function idle() { scope.log("file.idle") }
        }

        readonly property var slots_: fakeRecords
    }

    Slot { id: slotA; slotId: "a" }
    Slot { id: slotB; slotId: "b" }

    ListModel {
        id: fakeRecords

        // Some view reads the records.
        property bool active: true

        function turnOff(row) { scope.log("turnOff:" + row) }
        function update() { scope.log("slots.update") }
        function idle() { scope.log("slots.idle") }
    }

    ListModel {
        id: fakeOaf

        property string selectedName: ""
        property int sortedColumn: -1
        property bool up: true
        property int columns: 5

        function ascending() { return up }
        function sortColumn(column) { scope.log("oaf.sortColumn:" + column) }
        function update() { scope.log("oaf.update") }
        function idle() { scope.log("oaf.idle") }

        onSelectedNameChanged: scope.log("oaf.selectedName=" + selectedName)
    }

    ListModel {
        id: fakeSatellites

        property int columns: 11

        signal rebuildOccured()

        function title(section) { return { gps: "GPS", glo: "GLO" }[section] ?? section }
        function freqAbbr(section, index) { return (section === "gps" ? "L" : "G") + index }
        function statusDesc(status) { return { U: "used in the position fix", T: "tracked" }[status] ?? "" }
        function onStartScrolling() { scope.log("startScrolling") }
        function onStopScrolling() { scope.log("stopScrolling") }
    }

    QtObject {
        id: fakeReset

        property bool expanded: false

        function update() { scope.log("reset.update") }
        function idle() { scope.log("reset.idle") }
        function noClearSettings() { scope.log("noClearSettings") }
    }
}
