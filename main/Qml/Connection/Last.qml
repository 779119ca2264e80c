pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import "../Components" as Components
import "Last" as Last
import QtQuick.Controls as Ctrls

// The connection the program would reopen, or the open one; its switch
// reopens or closes it.
Components.GroupBox {
    id: control

    required property int page
    required property var model
    required property var logging
    required property var modelMainToolbar

    readonly property bool activePage: modelMainToolbar.lastActivePage === page
    readonly property string titleName: title.titleName
    readonly property bool android: Qt.platform.os == "android"
    // The heading over all the block draws, within the frame: a page that
    // gives the panel this much shows the kind and the parameters whole at
    // rest. Shorter, the block scrolls; but a view shorter than a line of
    // them shows no line whole, however far it scrolls.
    readonly property real heightNeeded: topPadding + title.height + block.heightNeeded + bottomPadding

    function updateAll(connected) {
        title.update(connected)
        block.update(connected)
    }

    function update() {
        if (!activePage)
            return
        model.updateCurrent()
        updateAll(true)
    }

    function idle() {
        if (activePage)
            updateAll(false)
    }

    Material.elevation: android ? 0 : 1
    Material.accent: mainModel.collection.style.color.general.primary

    Last.Title {
        id: title

        anchors.top: parent.top
        width: parent.width
        height: 35
        model: control.model
        logging: control.logging
    }

    Flickable {
        id: list

        Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {
            id: indicator
        }

        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: contentItem.childrenRect.height

        Last.Block {
            id: block

            // Centred texts clear of the scroll indicator, on either side alike.
            anchors.left: parent.left
            anchors.leftMargin: indicator.width
            anchors.right: parent.right
            anchors.rightMargin: indicator.width
            height: Math.max(list.height, heightNeeded)
            model: control.model
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            control.update()
        }

        function onDisconnected() {
            control.idle()
        }

        function onAppLanguageChanged() {
            control.updateAll(mainModel.isConnected())
        }

        // A failed open is reported only as an error: the switch, left on by
        // the click that asked for it, shows again that nothing is open.
        function onError() {
            if (!mainModel.isConnected())
                title.update(false)
        }
    }

    Connections {
        target: control.modelMainToolbar

        function onLastActivePageChanged() {
            if (mainModel.isConnected())
                control.update()
        }
    }

    Component.onCompleted: {
        model.updateCurrent()
        updateAll(false)
    }
}
