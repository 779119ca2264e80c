import QtQuick
import Enums

// Stands in for `mainModel` towards the terminal documents created through
// component(): a device of any family, the terminal model with a recent-commands
// model and scripts per family, the modem's terminal object, a toolbar and a
// logging model, and the models of terminal mode (a terminal with a history of
// its own, the mode's scripts and the Tools panel's flags). Every call is
// written into `calls`, in order.
Item {
    id: scope

    required property var realModel
    // The family whose test holds: "sino", "javad", "velmar", "velmarModem" or "".
    property string family: ""
    property var calls: []

    readonly property alias toolbar: fakeToolbar
    readonly property alias terminal: fakeTerminal
    readonly property alias config: fakeConfig
    readonly property alias endLine: fakeEndLine
    readonly property alias logging: fakeLogging
    readonly property alias modemTerminal: fakeModemTerminal
    readonly property alias modeTerminal: fakeModeTerminal
    readonly property alias modeConfig: fakeModeConfig
    readonly property alias modeRecent: recentMode
    readonly property alias modeScripts: scriptsMode
    readonly property alias tools: fakeTools
    readonly property var recent: ({ "sino": recentSino, "javad": recentJavad, "velmar": recentVelmar,
                                     "velmarModem": recentModem })
    readonly property var scripts: ({ "sino": scriptsSino, "javad": scriptsJavad, "velmar": scriptsVelmar,
                                      "velmarModem": scriptsModem })

    function log(text) {
        calls.push(text)
    }

    function clear() {
        calls = []
    }

    // Everything back to a fresh connection of `family`, without announcing it.
    function reset(familyName) {
        family = familyName
        fakeTerminal.active = true
        fakeConfig.bufferSize = 1000
        fakeConfig.commandToUpperCase = false
        fakeConfig.autoSendRecentCommand = false
        fakeEndLine.index = 0
        fakeEndLine.customSign = ""
        for (const name of ["sino", "javad", "velmar", "velmarModem"]) {
            recent[name].values = []
            recent[name].index = 0
            recent[name].pickOnAdd = false
            scripts[name].fill([])
        }
        fakeModeTerminal.active = true
        fakeModeConfig.commandToUpperCase = false
        fakeModeConfig.autoSendRecentCommand = false
        recentMode.values = []
        recentMode.index = 0
        recentMode.pickOnAdd = false
        scriptsMode.fill([])
        fakeTools.active = false
        fakeTools.velmarModem.expanded = false
        fakeToolbar.lastActivePage = Enums.LastActivePage.Terminal
        fakeToolbar.previousPage = -1
        calls = []
    }

    function connectDevice(familyName) {
        family = familyName
        mainModel.connected()
    }

    // Components made here resolve `mainModel` to the fake below.
    function component(url) {
        return Qt.createComponent(url)
    }

    // A side page as the toolbar opens one: `source` in a framed page on `stack`.
    function openPage(stack, source, props, dynamicHeight) {
        const page = component("qrc:/main/Qml/Components/Group/PageBlock.qml")
        return stack.push(page, { "name": "Page", "stack": stack, "source": source, "props": props,
                                  "dynamicHeight": dynamicHeight })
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
            readonly property var mainToolbar: fakeToolbar
            readonly property var terminal: fakeTerminal
            readonly property QtObject terminalMode: QtObject {
                property bool active: true
                readonly property var terminal: fakeModeTerminal
                readonly property var scripts: scriptsMode
            }
            readonly property QtObject receiver: QtObject {
                readonly property var logging: fakeLogging
                readonly property QtObject sino: QtObject { readonly property var scripts: scriptsSino }
                readonly property QtObject javad: QtObject { readonly property var scripts: scriptsJavad }
                readonly property QtObject velmar: QtObject { readonly property var scripts: scriptsVelmar }
                readonly property QtObject velmarModem: QtObject {
                    readonly property var scripts: scriptsModem
                    readonly property var terminal: fakeModemTerminal
                }
            }
        }

        function isConnected() { return scope.family !== "" }
        function win32() { return false }
        function isSino() { return scope.family === "sino" }
        function isJavad() { return scope.family === "javad" }
        function isVelmar() { return scope.family === "velmar" }
        function isVelmarModem() { return scope.family === "velmarModem" }
        function send(text) { scope.log("send:" + JSON.stringify(text)) }

        onError: text => scope.log("error:" + text)
    }

    QtObject {
        id: fakeToolbar

        property int lastActivePage: Enums.LastActivePage.Terminal
        property int previousPage: -1

        function isPreviousPage(page) { return page === previousPage }
    }

    QtObject {
        id: fakeTerminal

        property bool active: true
        readonly property var config: fakeConfig
        readonly property var endLine: fakeEndLine
        readonly property QtObject recent: QtObject {
            readonly property var sino: recentSino
            readonly property var javad: recentJavad
            readonly property var velmar: recentVelmar
            readonly property var velmarModem: recentModem
        }

        signal cmdSent()

        function update() { scope.log("terminal.update") }
        function idle() { scope.log("terminal.idle") }

        onCmdSent: scope.log("cmdSent")
        onActiveChanged: scope.log("active:" + active)
    }

    // Terminal mode's terminal: its own config and history; the line end is
    // the same fake as the page sets', which is all the command line asks of it.
    QtObject {
        id: fakeModeTerminal

        property bool active: true
        readonly property var config: fakeModeConfig
        readonly property var endLine: fakeEndLine
        readonly property var recent: recentMode
        readonly property var tools: fakeTools

        signal cmdSent()

        function update() { scope.log("mode.update") }
        function idle() { scope.log("mode.idle") }

        onCmdSent: scope.log("cmdSent")
        onActiveChanged: scope.log("active:" + active)
    }

    QtObject {
        id: fakeModeConfig

        property int bufferSize: 1000
        property bool commandToUpperCase: false
        property bool autoSendRecentCommand: false
    }

    QtObject {
        id: fakeTools

        property bool active: false
        readonly property QtObject velmarModem: QtObject {
            property bool expanded: false
            readonly property QtObject fwLoader: QtObject {}
        }

        onActiveChanged: scope.log("tools.active:" + active)
    }

    QtObject {
        id: fakeConfig

        property int bufferSize: 1000
        property bool commandToUpperCase: false
        property bool autoSendRecentCommand: false
    }

    QtObject {
        id: fakeEndLine

        readonly property string name: "Sign"
        property int index: 0
        readonly property var values: ["CR LF", "CR", "LF", "None", "Custom"]
        property string customSign: ""
        readonly property bool isCustomSign: index === 4

        function fullString(cmd, forceCRLF) {
            scope.log("fullString:" + cmd + "," + forceCRLF)
            const signs = ["\r\n", "\r", "\n", "", customSign]
            return cmd + (forceCRLF ? "\r\n" : signs[index])
        }

        onCustomSignChanged: scope.log("customSign:" + customSign)
    }

    QtObject {
        id: fakeModemTerminal

        function toCommandMode() { scope.log("toCommandMode") }
    }

    QtObject {
        id: fakeLogging

        property bool active: false
        property string fileName: ""
        property string fileSize: ""

        signal errorOccured(string text)

        function start(url) { scope.log("logging.start") }
        function stop() { scope.log("logging.stop") }
        function cancel() { scope.log("logging.cancel") }
    }

    FakeRecent { id: recentSino; tag: "sino"; device: scope }
    FakeRecent { id: recentJavad; tag: "javad"; device: scope }
    FakeRecent { id: recentVelmar; tag: "velmar"; device: scope }
    FakeRecent { id: recentModem; tag: "velmarModem"; device: scope }

    FakeRecent { id: recentMode; tag: "terminalMode"; device: scope }

    FakeScripts { id: scriptsMode; tag: "terminalMode"; device: scope }
    FakeScripts { id: scriptsSino; tag: "sino"; device: scope }
    FakeScripts { id: scriptsJavad; tag: "javad"; device: scope }
    FakeScripts { id: scriptsVelmar; tag: "velmar"; device: scope }
    FakeScripts { id: scriptsModem; tag: "velmarModem"; device: scope }
}
