import QtQuick
import Enums
import "../satellites" as Satellites

// Stands in for `mainModel` towards every document created through component():
// a device of the family `family` ("" while nothing is connected) that
// connects and disconnects on demand, a toolbar, the remembered tabs, and the
// models the phone's modem, Sino and satellites pages drive. Every call of a
// model and every write of a remembered tab goes into `calls`, in order; the
// rows and readings the tabs show are the stand-in's own.
Item {
    id: scope

    required property var realModel
    property string family: ""
    // What the family questions read: the program's model answers them from
    // C++, so a binding that asks does not ask again when the device changes.
    readonly property var connectedFamily: ({ "name": "" })
    // Never replaced (clear it with clear()), so the satellite models can share it.
    readonly property var calls: []

    readonly property alias toolbar: fakeToolbar
    readonly property alias sino: fakeSino
    readonly property alias modem: fakeModem
    readonly property alias systems: fakeSystems
    readonly property alias velmarSatellites: velmarSats
    readonly property alias javadSatellites: javadSats
    readonly property alias sinoSatellites: sinoSats
    readonly property var realSino: realModel.collection.receiver.sino
    readonly property var realModem: realModel.collection.receiver.velmarModem

    // The values of the remembered tabs, written past the journal.
    readonly property var storedPages: ({ "menu": 0, "receiverParams": 0, "logfiles": 0, "satellites": 0 })
    // Every write by a page shows, also one of the value already held: a
    // property of an object would swallow those.
    readonly property var pages: new Proxy(storedPages, {
        set(target, key, value) {
            scope.log("pages." + String(key) + "=" + value)
            target[key] = value
            return true
        }
    })

    onFamilyChanged: connectedFamily.name = family

    function log(text) {
        calls.push(text)
    }

    function clear() {
        calls.splice(0, calls.length)
    }

    function connectDevice(name) {
        family = name
        mainModel.connected()
    }

    function disconnectDevice() {
        family = ""
        mainModel.disconnected()
    }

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
            readonly property var mainToolbar: fakeToolbar
            readonly property var pages: scope.pages
            readonly property QtObject receiver: QtObject {
                readonly property var sino: fakeSino
                readonly property var velmarModem: fakeModem
                readonly property QtObject velmar: QtObject { readonly property var satellites: velmarSats }
                readonly property QtObject javad: QtObject { readonly property var satellites: javadSats }
                readonly property QtObject satellites: QtObject { readonly property var systems: fakeSystems }
            }
        }

        function isConnected() { return scope.connectedFamily.name !== "" }
        function win32() { return false }
        function serialPort() { return false }
        function isVelmar() { return scope.connectedFamily.name === "velmar" }
        function isJavad() { return scope.connectedFamily.name === "javad" }
        function isSino() { return scope.connectedFamily.name === "sino" }
        function isVelmarModem() { return scope.connectedFamily.name === "velmarModem" }

        onError: text => scope.log("error:" + text)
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
        id: fakeSino

        readonly property QtObject meas: QtObject {
            readonly property var position: scope.realSino.meas.position
            readonly property var velocity: scope.realSino.meas.velocity
            readonly property var dop: scope.realSino.meas.dop
            readonly property var clock: scope.realSino.meas.clock

            function update() { scope.log("meas.update") }
            function idle() { scope.log("meas.idle") }
        }

        readonly property QtObject messages: QtObject {
            readonly property var logging: scope.realSino.messages.logging
            readonly property var collection: scope.realSino.messages.collection

            function update() { scope.log("messages.update") }
            function idle() { scope.log("messages.idle") }
            function send() { scope.log("messages.send") }
        }

        readonly property QtObject parameters: QtObject {
            readonly property var ports: scope.realSino.parameters.ports
            readonly property var base: scope.realSino.parameters.base
            readonly property var rawData: scope.realSino.parameters.rawData

            function update() { scope.log("parameters.update") }
            function idle() { scope.log("parameters.idle") }
        }

        readonly property var satellites: sinoSats
    }

    // The modem's own calls are the journal's; its sections, readings and
    // tools are the stand-in's, so the tabs have something to show.
    QtObject {
        id: fakeModem

        readonly property var params: scope.realModem.params
        readonly property var tools: scope.realModem.tools

        function update() { scope.log("modem.update") }
        function idle() { scope.log("modem.idle") }
    }

    Satellites.FakeSatellites { id: velmarSats; journal: scope.calls }
    Satellites.FakeSatellites { id: javadSats; journal: scope.calls }
    Satellites.FakeSatellites { id: sinoSats; columns: 9; journal: scope.calls }
    Satellites.FakeSystems { id: fakeSystems }
}
