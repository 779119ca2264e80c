import QtQuick
import Enums
import "../connection" as ConnectionTests

// Stands in for `mainModel` towards the Android windows, Connect and Menu pages
// created through component(): the connect page's fake connection, recent list
// and receiver summaries (of ../connection), and a toolbar, remembered tabs, a
// Javad option model, a logging model and devices of any family (or several
// at once); every call the documents make is written into `calls`.
Item {
    id: scope

    required property var realModel
    // Families whose test holds, e.g. "sino" or "sino,javad"; "" while disconnected.
    property string family: ""
    // Filled in place and never replaced: bindings that call the fake's
    // family tests would otherwise run again on every entry.
    readonly property var calls: []

    readonly property alias inner: inner
    readonly property alias toolbar: fakeToolbar
    // The remembered tabs as the documents write them: every write is noted,
    // also one of the value already stored. Tests set them in pagesStore.
    readonly property var pagesStore: ({ menu: 0, receiverParams: 0, logfiles: 0, satellites: 0 })
    readonly property var pages: new Proxy(pagesStore, {
        set: (target, key, value) => {
            scope.log("pages." + key + "=" + value)
            target[key] = value
            return true
        }
    })
    readonly property alias oaf: fakeOaf
    readonly property alias logging: fakeLogging
    readonly property var terminalMode: inner.terminalMode
    readonly property var connection: inner.connection
    readonly property var recent: inner.recent

    function log(text) {
        calls.push(text)
    }

    function clear() {
        calls.length = 0
        inner.clear()
    }

    function count(text) {
        return calls.filter(c => c === text).length
    }

    function connectDevice(families) {
        family = families
        mainModel.connected()
    }

    function disconnectDevice() {
        log("disconnected")
        family = ""
        mainModel.disconnected()
    }

    // Components made here resolve `mainModel` to the fake below.
    function component(url) {
        return Qt.createComponent(url)
    }

    function holds(name) {
        return family.split(",").indexOf(name) >= 0
    }

    ConnectionTests.FakeDevice {
        id: inner

        realModel: scope.realModel
    }

    readonly property QtObject mainModel: QtObject {
        signal connected()
        signal disconnected()
        signal error(string text)
        signal message(string text)
        signal responsedRawData(string text)
        signal appLanguageChanged()

        readonly property QtObject collection: QtObject {
            readonly property var style: scope.realModel.collection.style
            readonly property var language: scope.realModel.collection.language
            readonly property var about: scope.realModel.collection.about
            readonly property var mainToolbar: fakeToolbar
            readonly property var terminalMode: inner.terminalMode
            readonly property var connection: inner.connection
            readonly property var pages: scope.pages
            readonly property QtObject receiver: QtObject {
                readonly property var logging: fakeLogging
                readonly property var sino: inner.receiver.sino
                readonly property QtObject javad: QtObject {
                    readonly property var info: inner.receiver.javad.info
                    readonly property var oaf: fakeOaf
                }
                readonly property var velmar: inner.receiver.velmar
                readonly property var velmarModem: inner.receiver.velmarModem
            }
        }

        function isConnected() { return scope.family !== "" }
        function win32() { return false }
        function isSino() { scope.log("isSino"); return scope.holds("sino") }
        function isJavad() { scope.log("isJavad"); return scope.holds("javad") }
        function isVelmar() { scope.log("isVelmar"); return scope.holds("velmar") }
        function isVelmarModem() { scope.log("isVelmarModem"); return scope.holds("velmarModem") }
        function openLastPort() { scope.log("openLastPort") }
        function openNewPort() { scope.log("openNewPort") }
        function openRecentPort(row) { scope.log("openRecentPort:" + row) }

        function closeCurrentPort() {
            scope.log("closeCurrentPort")
            if (scope.family !== "")
                scope.disconnectDevice()
        }

        onError: text => scope.log("error:" + text)
        onMessage: text => scope.log("message:" + text)
    }

    QtObject {
        id: fakeToolbar

        property int lastActivePage: Enums.LastActivePage.Connect
        property int previousPage: -1
        property var images: ({
            connection: ["qrc:/assets/connectionU.svg", "qrc:/assets/connectionF.svg"],
            menu: ["qrc:/assets/menuU.svg", "qrc:/assets/menuF.svg"],
            receiverParams: ["qrc:/assets/receiverParamsU.svg", "qrc:/assets/receiverParamsF.svg"],
            terminal: ["qrc:/assets/terminalU.svg", "qrc:/assets/terminalF.svg"],
            satellites: ["qrc:/assets/satellitesU.svg", "qrc:/assets/satellitesF.svg"],
            logfiles: ["qrc:/assets/logfilesU.svg", "qrc:/assets/logfilesF.svg"],
            tools: ["qrc:/assets/toolsU.svg", "qrc:/assets/toolsF.svg"],
            connectionChanged: () => scope.log("connectionChanged")
        })

        function isPreviousPage(page) { return page === previousPage }
        function update() { scope.log("toolbar.update") }

        // Moves to another page the way the toolbar model does.
        function show(page) {
            previousPage = lastActivePage
            lastActivePage = page
        }

        onLastActivePageChanged: scope.log("page:" + lastActivePage)
    }

    QtObject {
        id: fakeLogging

        property bool active: false
        property string fileName: ""
        property string fileSize: ""

        signal errorOccured(string text)

        function start(url) { scope.log("logging.start:" + url) }
        function stop() { scope.log("logging.stop") }
        function cancel() { scope.log("logging.cancel") }
    }

    // The Javad option table's model: a sortable list.
    ListModel {
        id: fakeOaf

        readonly property int columns: 4
        property string selectedName: ""
        property int sortedColumn: -1

        function ascending() { return true }
        function sortColumn(column) { scope.log("oaf.sortColumn:" + column) }
        function update() { scope.log("oaf.update") }
        function idle() { scope.log("oaf.idle") }

        ListElement { name: "RTK"; current: "yes"; purchased: "yes"; leased: ""; date: "" }
    }
}
