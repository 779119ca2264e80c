import QtQuick

// Stands in for `mainModel` towards every document created through component():
// a device that connects and disconnects on demand, the real style, toolbar
// and language.
Item {
    id: scope

    required property var realModel
    property bool deviceConnected: false

    readonly property QtObject mainModel: QtObject {
        signal connected()
        signal disconnected()
        signal error(string text)
        signal message(string text)

        readonly property QtObject collection: QtObject {
            readonly property var style: scope.realModel.collection.style
            readonly property var mainToolbar: scope.realModel.collection.mainToolbar
            readonly property var language: scope.realModel.collection.language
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
