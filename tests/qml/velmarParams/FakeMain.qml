import QtQuick

// Stands in for `mainModel` towards every document created through
// component(): a device that connects and disconnects on demand, the real
// style and toolbar, and a status line that writes into `journal` what the
// pages report ("error:<text>", "message:<text>"), in order with the calls
// the fake section models write there.
Item {
    id: scope

    required property var realModel
    required property var journal
    property bool deviceConnected: false

    readonly property QtObject mainModel: QtObject {
        signal connected()
        signal disconnected()

        readonly property QtObject collection: QtObject {
            readonly property var style: scope.realModel.collection.style
            readonly property var mainToolbar: scope.realModel.collection.mainToolbar
        }

        function error(text) {
            scope.journal.add("error:" + text)
        }

        function message(text) {
            scope.journal.add("message:" + text)
        }

        function isConnected() {
            return scope.deviceConnected
        }

        function win32() {
            return false
        }
    }

    function connectDevice() {
        deviceConnected = true
        mainModel.connected()
    }

    function disconnectDevice() {
        deviceConnected = false
        mainModel.disconnected()
    }

    // Components made here resolve `mainModel` to the fake above.
    function component(url) {
        return Qt.createComponent(url)
    }
}
