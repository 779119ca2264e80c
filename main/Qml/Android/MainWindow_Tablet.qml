import QtQuick
import QtQuick.Controls.Material
import Enums
import ".." as Main
import "../Components" as Components

// The tablet window: the desktop window's frame, sized by the platform, with
// the desktop Connect and Menu pages and page sets.
ApplicationWindow {
    id: root

    readonly property var modelCollection: mainModel.collection
    readonly property var modelMainToolbar: modelCollection.mainToolbar
    readonly property var modelStyle: modelCollection.style

    // The terminal-only page of this folder in terminal mode, else the
    // desktop page set of the first family test that holds.
    function loadViews() {
        if (!loader.load())
            console.warn("loadViews: incorrect view")
    }

    title: qsTr("VelmarGNSS")
    visible: true
    Material.background: modelStyle.color.general.background

    header: Main.Toolbar {}

    footer: Main.StatusBar {
        id: statusBar

        modelLogging: root.modelCollection.receiver.logging
    }

    Main.Connection {
        id: connection
        objectName: "connectPage"

        page: Enums.LastActivePage.Connect
        visible: root.modelMainToolbar.lastActivePage === page
    }

    Main.Menu {
        objectName: "menuPage"

        page: Enums.LastActivePage.Menu
        visible: root.modelMainToolbar.lastActivePage === page
    }

    Components.ViewLoader {
        id: loader

        statusBar: statusBar
        pageSets: [["isSino", "qrc:/main/Qml/Sino.qml"], ["isJavad", "qrc:/main/Qml/Javad.qml"],
                   ["isVelmar", "qrc:/main/Qml/Velmar.qml"], ["isVelmarModem", "qrc:/main/Qml/VelmarModem.qml"]]
        onConnected: root.loadViews()
    }

    Component.onCompleted: mainModel.openLastPort()
}
