import QtQuick
import QtQuick.Controls.Material
import Enums
import main as App
import "." as Main
import "Components" as Components
import "Components/Least.js" as Least

ApplicationWindow {
    id: root

    readonly property bool landscape: Screen.width > Screen.height
    readonly property int defWidth: 1380
    readonly property int defHeight: 820
    readonly property int minWidth: 640
    readonly property int minHeight: 480
    // The page shown, and its least width: its row of panels' least width
    // and the margins the page keeps around it. A page of one column (the
    // terminal, the common menu) has no row: it is whole at any width.
    readonly property Item page: [connection.item, menu, ...(loader.item?.children ?? [])].find(
        page => page && page.visible) ?? null
    readonly property real pageWidth: page?.row ? Least.inPlace(page) : 0
    // The texts of the page shown that no row of its panels measures, which
    // its least width may leave too little room.
    readonly property var unmeasured: page?.row?.unmeasured ?? []
    // The part of the screen that panels and docks leave free, less the
    // window's frame: the window opens at its size only where that holds it,
    // and its minimum is never larger.
    readonly property rect freeArea: App.ScreenFit.area
    readonly property var modelCollection: mainModel.collection
    readonly property var modelMainToolbar: modelCollection.mainToolbar
    readonly property var modelStyle: modelCollection.style

    // Loads the view of the device just connected: the terminal-only page in
    // terminal mode, else the page set of the first family test that holds.
    function loadViews() {
        if (!loader.load())
            console.debug("loadViews: incorrect view")
    }

    title: qsTr("VelmarGNSS")
    // Given once, when the window is first shown (and again when its screen
    // turns): from then on the size is the operator's, and the window only
    // moves and shrinks to stay on the free area.
    App.ScreenFit.preferredSize: Qt.size(landscape ? defWidth : defHeight, landscape ? defHeight : defWidth)
    minimumWidth: Math.min(landscape ? minWidth : minHeight, freeArea.width)
    minimumHeight: Math.min(landscape ? minHeight : minWidth, freeArea.height)
    visible: true
    Material.background: modelStyle.color.general.background

    header: Main.Toolbar {}

    footer: Main.StatusBar {
        id: statusBar
        modelLogging: root.modelCollection.receiver.logging
    }

    // The page's panels stand side by side whole from its least width up; in
    // a narrower window they keep it and scroll sideways rather than squeeze.
    Flickable {
        id: pages
        objectName: "pages"

        anchors.fill: parent
        contentWidth: Math.max(width, root.pageWidth)
        // Above the scroll bar while it shows: it never stands over a page.
        contentHeight: height - (interactive ? across.height : 0)
        clip: true
        // Only while there is more than shows: a drag otherwise belongs to what lies under it.
        interactive: contentWidth > width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.horizontal: ScrollBar {
            id: across

            policy: pages.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // The Connect page is looked up by URL so that the window stands even
        // while that page cannot be loaded.
        Loader {
            id: connection
            objectName: "connectPage"

            readonly property int page: Enums.LastActivePage.Connect

            anchors.fill: parent
            visible: root.modelMainToolbar.lastActivePage === page
            Component.onCompleted: setSource("Connection.qml", { "page": page })
            onStatusChanged: {
                if (status === Loader.Error)
                    console.warn("MainWindow: the Connect page", source, "is not available")
            }
        }

        Main.Menu {
            id: menu
            objectName: "menuPage"
            page: Enums.LastActivePage.Menu
            visible: root.modelMainToolbar.lastActivePage === page
        }

        Components.ViewLoader {
            id: loader

            statusBar: statusBar
            onConnected: root.loadViews()
        }
    }

    Component.onCompleted: {
        App.ScreenFit.fit()
        mainModel.openLastPort()
    }
}
