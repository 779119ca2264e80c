import QtQuick
import Enums

// Stands in for `mainModel` towards every document created through component():
// a connection model with its ports, recent list and texts, a device of a chosen
// family, a toolbar, a terminal-mode flag and a logging model; every call the
// documents make is written into `calls`. Style and language are the real ones.
Item {
    id: scope

    required property var realModel
    // "sino", "javad", "velmar", "velmarModem" or "other"; "" while disconnected.
    property string family: ""
    property var calls: []
    // openRecentPort() reports its failure before it returns.
    property bool failAtOnce: false

    readonly property alias toolbar: fakeToolbar
    readonly property alias terminalMode: fakeTerminalMode
    readonly property alias logging: fakeLogging
    readonly property alias connection: fakeConnection
    readonly property alias receiver: fakeReceiver
    readonly property alias recent: fakeRecent

    function log(text) {
        calls.push(text)
    }

    function clear() {
        calls = []
    }

    function count(text) {
        return calls.filter(c => c === text).length
    }

    function connectDevice(name) {
        family = name
        mainModel.connected()
    }

    function disconnectDevice() {
        family = ""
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
        signal responsedRawData(string text)
        signal appLanguageChanged()

        readonly property QtObject collection: QtObject {
            readonly property var style: scope.realModel.collection.style
            readonly property var language: scope.realModel.collection.language
            readonly property var mainToolbar: fakeToolbar
            readonly property var terminalMode: fakeTerminalMode
            readonly property var connection: fakeConnection
            readonly property var receiver: fakeReceiver
        }

        function isConnected() { return scope.family !== "" }
        function win32() { return false }
        function isSino() { scope.log("isSino"); return scope.family === "sino" }
        function isJavad() { scope.log("isJavad"); return scope.family === "javad" }
        function isVelmar() { scope.log("isVelmar"); return scope.family === "velmar" }
        function isVelmarModem() { scope.log("isVelmarModem"); return scope.family === "velmarModem" }
        function openLastPort() { scope.log("openLastPort") }
        function openNewPort() { scope.log("openNewPort") }
        function openRecentPort(row) {
            scope.log("openRecentPort:" + row)
            if (scope.failAtOnce)
                error("Port busy")
        }

        function closeCurrentPort() {
            scope.log("closeCurrentPort")
        }

        onError: text => scope.log("error:" + text)
        onMessage: text => scope.log("message:" + text)
    }

    QtObject {
        id: fakeToolbar

        property int lastActivePage: Enums.LastActivePage.Connect
        property int previousPage: -1

        function isPreviousPage(page) { return page === previousPage }

        // Moves to another page the way the toolbar model does.
        function show(page) {
            previousPage = lastActivePage
            lastActivePage = page
        }
    }

    QtObject {
        id: fakeTerminalMode

        property bool active: false
    }

    QtObject {
        id: fakeLogging

        property bool active: false
    }

    component Activity: QtObject {
        required property string tag

        function update() { scope.log(tag + ".update") }
        function idle() { scope.log(tag + ".idle") }
    }

    // A summary's rows: a param object per member the summary shows.
    component SinoInfo: Activity {
        readonly property var type: ({ "name": "Receiver type", "value": "" })
        readonly property var model: ({ "name": "Model", "value": "" })
        readonly property var serial: ({ "name": "Serial number", "value": "" })
        readonly property var hardware: ({ "name": "Hardware version", "value": "" })
        readonly property var software: ({ "name": "Firmware version", "value": "" })
        readonly property var boot: ({ "name": "Boot loader version", "value": "" })
    }

    // What the Velmar summary shows of its model.
    component VelmarInfo: Activity {
        readonly property var id: ({ "name": "Receiver ID", "value": "SIM-V-1" })
        readonly property var port: ({ "name": "Port", "value": "USB" })
        readonly property var version: ({
            "model": { "name": "Model", "value": "VR" }, "gnss": { "name": "GNSS", "value": "1" },
            "fcb": { "name": "FCB", "value": "2" }, "uboot": { "name": "U-Boot", "value": "3" },
            "linuxVer": { "name": "Linux", "value": "4" }
        })
        readonly property ListModel options: ListModel {}
    }

    // The Javad summary's model has its rows in three groups.
    component JavadInfo: Activity {
        readonly property var main: ({ curTerm: {}, id: {}, sn: {}, model: {}, vendor: {}, igs: {}, ram: {}, upTime: {} })
        readonly property var version: ({ board: {}, boot: {}, frw: {}, hrw: {}, power: {}, modem: { hrw: {}, type: {} } })
        readonly property var temperature: ({ rcv: {}, comm: {} })
    }

    component EnumModel: QtObject {
        required property string tag
        property string name: tag
        property int index: 0
        property var values: []

        function update() { scope.log(tag + ".update") }
        function idle() { scope.log(tag + ".idle") }

        onIndexChanged: scope.log(tag + ".index=" + index)
    }

    QtObject {
        id: fakeReceiver

        readonly property var logging: fakeLogging
        readonly property QtObject sino: QtObject { readonly property var info: SinoInfo { tag: "sino.info" } }
        readonly property QtObject javad: QtObject { readonly property var info: JavadInfo { tag: "javad.info" } }
        readonly property QtObject velmar: QtObject { readonly property var info: VelmarInfo { tag: "velmar.info" } }
        readonly property QtObject velmarModem: QtObject {
            readonly property var params: Activity {
                readonly property var info: ({ id: { name: "ID", value: "VM-1" }, model: { name: "Model", value: "" },
                                               serialNum: { name: "Serial number", value: "" }, verFw: { name: "Firmware", value: "" },
                                               verBl: { name: "Bootloader", value: "" }, verRf: { name: "Radio", value: "" },
                                               cpuNum: { name: "CPU", value: "" }, thempDig: { name: "Digital, °C", value: "" },
                                               thempRf: { name: "Radio, °C", value: "" } })
                readonly property var adc: ({ rssi: { name: "RSSI", value: "" }, ant: { name: "Antenna", value: "" },
                                              pwr: { name: "Supply", value: "" }, _8v4: { name: "8.4 V", value: "" } })

                tag: "velmarModem.params"
            }
        }
    }

    QtObject {
        id: fakeConnection

        property int source: Enums.ConnectionSource.Network
        property string newConnect: ""
        property string currentConnectionType: ""
        property string currentConnection: ""
        readonly property var recent: fakeRecent

        function updateNew() { scope.log("updateNew") }
        function updateCurrent() { scope.log("updateCurrent") }

        onSourceChanged: scope.log("source=" + source)

        readonly property QtObject port: QtObject {
            readonly property QtObject serialPort: QtObject {
                readonly property var port: EnumModel {
                    tag: "port"
                    name: "Port"
                    values: ["ttyS0", "ttyUSB0", "ttyUSB1"]
                    property var aliases: undefined
                    property var infos: ["", "Receiver on USB", "Modem on USB"]
                    readonly property QtObject info: QtObject {
                        property string manufacturer: "Quellin"
                        property string serialNumber: ""
                        property string systemLocation: "/dev/ttyUSB0"
                        property string description: " "
                    }

                    function valueInfo(row) {
                        scope.log("valueInfo:" + row)
                        return infos[row] ?? ""
                    }
                }

                readonly property QtObject params: QtObject {
                    function update() { scope.log("params.update") }
                    function idle() { scope.log("params.idle") }

                    readonly property var baudRate: EnumModel {
                        tag: "baudRate"
                        name: "Baud rate"
                        values: ["9600", "19200", "115200"]
                        index: 2

                        function selected(row) { scope.log("baudRate.selected:" + row) }
                    }
                    readonly property var dataBits: EnumModel { tag: "dataBits"; name: "Data bits"; values: ["7", "8"]; index: 1 }
                    readonly property var parity: EnumModel { tag: "parity"; name: "Parity"; values: ["None", "Even", "Odd"] }
                    readonly property var stopBits: EnumModel { tag: "stopBits"; name: "Stop bits"; values: ["1", "2"] }
                    readonly property var flowControl: EnumModel { tag: "flowControl"; name: "Flow control"; values: ["None", "RTS/CTS"] }
                }
            }

            readonly property QtObject bluetooth: QtObject {
                property int devices: 0
                property var names: []
                property var addresses: []
                property int selectedIndex: -1
                property string state: "Scan Devices"
                property string error: ""
                property bool filter: true

                function deviceName(row) { return names[row] ?? "" }
                function deviceAddress(row) { return addresses[row] ?? "" }
                function action() { scope.log("bluetooth.action") }
                function requestState() { scope.log("bluetooth.requestState") }

                onSelectedIndexChanged: scope.log("bluetooth.selectedIndex=" + selectedIndex)
                onFilterChanged: scope.log("bluetooth.filter=" + filter)
            }

            readonly property QtObject network: QtObject {
                property string host: ""
                property string port: ""
                property string login: ""
                property string password: ""

                onHostChanged: scope.log("network.host=" + host)
                onPortChanged: scope.log("network.port=" + port)
                onLoginChanged: scope.log("network.login=" + login)
                onPasswordChanged: scope.log("network.password=" + password)
            }

            readonly property QtObject proxy: QtObject {
                property bool enable: false
                property string host: ""
                property string port: ""
                property string login: ""
                property string password: ""

                onEnableChanged: scope.log("proxy.enable=" + enable)
                onHostChanged: scope.log("proxy.host=" + host)
                onPortChanged: scope.log("proxy.port=" + port)
                onLoginChanged: scope.log("proxy.login=" + login)
                onPasswordChanged: scope.log("proxy.password=" + password)
            }
        }
    }

    ListModel {
        id: fakeRecent

        function info(row) {
            scope.log("recent.info:" + row)
            return row >= 0 && row < count ? get(row).info : ""
        }

        function update() {
            scope.log("recent.update")
        }
    }
}
