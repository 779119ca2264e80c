import QtQuick
import Enums

// A main window's page loader, filling the window's content area, and what the
// window does with the device model's signals. A connection is passed on as
// `connected`, on which the window has `load` show the device's view: the
// terminal-only page in terminal mode, else the page set of the first family
// whose test holds. A disconnection drops the view and shows the Connect page.
// Errors and messages become the status line. Relative addresses name
// documents beside the window that places the loader.
Loader {
    id: control

    required property Item statusBar
    // The family page sets by their test, in the order they are asked.
    property var pageSets: [["isSino", "Sino.qml"], ["isJavad", "Javad.qml"],
                            ["isVelmar", "Velmar.qml"], ["isVelmarModem", "VelmarModem.qml"]]

    signal connected()

    // Loads the view of the device just connected; false when no family test
    // holds, and then nothing is loaded.
    function load(): bool {
        if (mainModel.collection.terminalMode.active) {
            source = "TerminalMode.qml"
            return true
        }
        const view = pageSets.find(([test]) => mainModel[test]())
        if (view)
            source = view[1]
        return view !== undefined
    }

    objectName: "viewLoader"
    anchors.fill: parent
    onStatusChanged: if (status === Loader.Error)
        console.warn("loadViews: the view", source, "is not available, nothing is shown for this device")

    Connections {
        target: mainModel

        function onConnected() {
            control.connected()
        }

        function onDisconnected() {
            control.source = ""
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
        }

        function onError(msg) {
            control.statusBar.message = msg
            control.statusBar.error = true
        }

        function onMessage(msg) {
            control.statusBar.message = msg
            control.statusBar.error = false
        }
    }
}
