import QtQuick
import Enums

// Stands in for `mainModel` towards every document created through component():
// a Sino receiver that connects and disconnects on demand, a toolbar, and the
// Sino models, whose calls go into `calls`. Measurements, the output table and
// the parameter sections are the stand-in's own, for the panels to show.
Item {
    id: scope

    required property var realModel
    property bool deviceConnected: false
    property var calls: []

    readonly property alias toolbar: fakeToolbar
    readonly property alias sino: fakeSino
    readonly property var realSino: realModel.collection.receiver.sino

    function log(text) {
        calls = calls.concat([text])
    }

    function clear() {
        calls = []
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
            readonly property var mainToolbar: fakeToolbar
            readonly property QtObject receiver: QtObject {
                readonly property var sino: fakeSino
            }
        }

        function isConnected() { return scope.deviceConnected }
        function win32() { return false }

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
    }
}
