import QtQuick

Item {
    id: control

    required property int page
    readonly property bool terminalMode: mainModel.collection.terminalMode.active
    // The menu is out of sight when the window opens: its first document is
    // made in the background while the window shows, and finished at once
    // should the menu be shown, or another document be chosen, before then.
    property bool opening: true
    // The row of the menu shown: the Javad menu's panels stand side by side;
    // the common menu is one column and has none.
    readonly property var row: loader.item?.row ?? null

    // Chooses the menu document: the common one in terminal mode and for the
    // families without a menu of their own, the Javad one for Javad receivers.
    // Before any device has connected the common menu is shown too: the
    // language and terminal mode must be reachable without a device, or an
    // unrecognised device could never be reached in terminal mode.
    function loadView() {
        if (terminalMode || mainModel.isVelmar() || mainModel.isSino() || mainModel.isVelmarModem())
            show("Menu/Block.qml", {})
        else if (mainModel.isJavad())
            show("Javad/Menu.qml", { "page": page })
        else if (String(loader.source) === "")
            show("Menu/Block.qml", {})
    }

    function show(url, props) {
        if (String(loader.source) !== String(Qt.resolvedUrl(url)))
            loader.setSource(url, props)
    }

    anchors.fill: parent
    anchors.margins: mainModel.collection.style.size.margin.def

    onTerminalModeChanged: {
        opening = false
        loadView()
    }
    Component.onCompleted: loadView()

    Loader {
        id: loader
        objectName: "menuLoader"
        anchors.fill: parent
        asynchronous: control.opening && !control.visible
        // The first document's finishing leaves `opening` be: it can finish
        // within the write of `asynchronous` itself. Every later document is
        // chosen with `opening` already cleared.
        onStatusChanged: {
            if (status === Loader.Error)
                console.warn("Menu: the menu document", source, "is not available, the menu stays empty")
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            control.opening = false
            control.loadView()
        }

        function onDisconnected() {
            control.opening = false
            control.loadView()
        }
    }
}
