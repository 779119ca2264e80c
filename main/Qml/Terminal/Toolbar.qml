import QtQuick
import "../Logging/Terminal" as Logging
import "Toolbar" as Toolbar

// Play/pause, clear and data logging on the left; Recent, Scripts and Config,
// which open the side panel, on the right.
Rectangle {
    id: control

    required property var modelTerminal
    required property var modelReceiver
    required property var stack
    // Writable, so that a toolbar built on this one can take the logging model
    // from elsewhere than a receiver.
    property var modelLogging: modelReceiver.logging
    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelColor: modelStyle.color
    readonly property bool android: Qt.platform.os == "android"
    readonly property bool androidOld: android && Screen.devicePixelRatio <= 2
    readonly property int marginHorAndroid: androidOld ? 4 : 6
    readonly property int marginHor: android ? marginHorAndroid : 10
    // The side-panel buttons, for a toolbar built on this one that feeds them
    // models of its own or places a button of its own beside them.
    property alias recentButton: recent
    property alias scriptsButton: script
    property alias configButton: config

    signal clear()

    // Whether a point (toolbar coordinates) lies on one of the panel buttons.
    function buttonsContain(point) {
        for (const button of [recent, config, script]) {
            if (button.contains(button.mapFromItem(control, point.x, point.y)))
                return true
        }
        return false
    }

    width: parent ? parent.width : 0
    height: modelStyle.size.height.pageToolbar - (androidOld ? 4 : 0)
    radius: 4
    color: enabled ? modelColor.general.tertiary : modelColor.disable.secondary

    Toolbar.ActionButton {
        id: action
        objectName: "action"

        anchors.left: parent.left
        anchors.leftMargin: control.marginHor
        modelTerminal: control.modelTerminal
    }

    Toolbar.ClearButton {
        id: clear_
        objectName: "clear"

        anchors.left: action.right
        anchors.leftMargin: control.marginHor

        onClicked: control.clear()
    }

    Logging.Toolbar {
        id: logging
        objectName: "logging"

        anchors.left: clear_.right
        anchors.leftMargin: control.android ? 0 : 3 * control.marginHor
        height: control.height
        model: control.modelLogging
    }

    Toolbar.RecentButton {
        id: recent
        objectName: "recent"

        anchors.right: script.left
        anchors.rightMargin: control.marginHor
        modelRecent: control.modelTerminal.recent
        stack: control.stack
    }

    Toolbar.ScriptsButton {
        id: script
        objectName: "scripts"

        anchors.right: config.left
        anchors.rightMargin: control.marginHor
        modelTerminal: control.modelTerminal
        modelReceiver: control.modelReceiver
        stack: control.stack
    }

    Toolbar.ConfigButton {
        id: config
        objectName: "config"

        anchors.right: parent.right
        anchors.rightMargin: control.marginHor
        model: control.modelTerminal.config
        stack: control.stack
    }
}
