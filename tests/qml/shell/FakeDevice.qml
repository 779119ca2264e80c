import QtQuick
import Enums

// Stands in for `mainModel` towards every document created through component():
// a device of any family (or several at once), a toolbar, a terminal-mode flag
// and a logging model that write every call into `calls`, and the real style,
// language and about models.
Item {
    id: scope

    required property var realModel
    // Families whose test holds, e.g. "sino" or "sino,javad"; "" while disconnected.
    property string family: ""
    property var calls: []

    readonly property alias toolbar: fakeToolbar
    readonly property alias terminalMode: fakeTerminalMode
    readonly property alias logging: fakeLogging

    function log(text) {
        calls.push(text)
    }

    function clear() {
        calls = []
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
            readonly property var connection: scope.realModel.collection.connection
            readonly property var mainToolbar: fakeToolbar
            readonly property var terminalMode: fakeTerminalMode
            readonly property QtObject receiver: QtObject {
                readonly property var logging: fakeLogging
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
        function send(text) { scope.log("send:" + text) }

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
        // A plain object, as the model's has a `connection` list beside `connectionChanged()`.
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

        onLastActivePageChanged: scope.log("page:" + lastActivePage)
    }

    QtObject {
        id: fakeTerminalMode

        property bool active: false

        onActiveChanged: scope.log("terminalMode.active:" + active)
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
}
