import QtQuick
import QtQuick.Controls.Material
import Enums
import ".." as Main
import "." as Android
import "../Components" as Components

// The phone window: the desktop window's frame, sized by the platform, with
// tabbed Connect and Menu pages and the Android page sets.
ApplicationWindow {
    id: root

    readonly property var modelCollection: mainModel.collection
    readonly property var modelMainToolbar: modelCollection.mainToolbar
    readonly property var modelStyle: modelCollection.style

    // The terminal-only page in terminal mode, else the page set of the first
    // family test that holds; the sources are documents of this folder.
    function loadViews() {
        if (!loader.load())
            console.warn("loadViews: incorrect view")
    }

    // A context of its own: the desktop window's title is not translated.
    title: qsTranslate("AndroidMainWindow", "VelmarGNSS")
    visible: true
    Material.background: modelStyle.color.general.background

    header: Main.Toolbar {}

    footer: Main.StatusBar {
        id: statusBar

        modelLogging: root.modelCollection.receiver.logging
    }

    Android.Connection {
        id: connection
        objectName: "connectPage"

        page: Enums.LastActivePage.Connect
        visible: root.modelMainToolbar.lastActivePage === page
    }

    Android.Menu {
        objectName: "menuPage"

        page: Enums.LastActivePage.Menu
        visible: root.modelMainToolbar.lastActivePage === page
    }

    Components.ViewLoader {
        id: loader

        statusBar: statusBar
        onConnected: root.loadViews()
    }

    Component.onCompleted: mainModel.openLastPort()
}
