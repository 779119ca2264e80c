import QtQuick
import "../../Logging/Terminal" as Logging
import "../../Terminal/Toolbar" as Common
import "../../Toolbar" as Toolbar

// The terminal's toolbar in terminal mode: play/pause, clear and data logging
// on the left; the Tools toggle, Recent, Scripts and Config on the right, all
// on the models of the mode rather than a family's.
Rectangle {
    id: control

    required property var stack
    required property var modelTerminal
    required property var modelLogging
    required property var modelScripts
    readonly property var modelStyle: mainModel.collection.style
    readonly property var modelColor: modelStyle.color
    readonly property var modelTools: modelTerminal.tools
    readonly property bool android: Qt.platform.os == "android"
    readonly property bool androidOld: android && Screen.devicePixelRatio <= 2
    readonly property int marginHorAndroid: androidOld ? 4 : 6
    readonly property int marginHor: android ? marginHorAndroid : 10

    signal clear()

    // Whether a point (toolbar coordinates) lies on one of the side-panel buttons.
    function buttonsContain(point) {
        for (const button of [recent, config, script]) {
            if (button.contains(button.mapFromItem(control, point.x, point.y)))
                return true
        }
        return false
    }

    width: parent ? parent.width : 0
    height: modelStyle.size.height.pageToolbar - (android ? 7 : 0)
    radius: 4
    color: enabled ? modelColor.general.tertiary : modelColor.disable.secondary

    Common.ActionButton {
        id: action
        objectName: "action"

        anchors.left: parent.left
        anchors.leftMargin: control.marginHor
        modelTerminal: control.modelTerminal
    }

    Common.ClearButton {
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

    Toolbar.PageButton {
        id: tools
        objectName: "toolsToggle"

        readonly property url srcUnpressed: "qrc:/assets/toolsU.svg"
        readonly property url srcPressed: "qrc:/assets/toolsA2.svg"
        readonly property bool active: control.modelTools.active
        readonly property color colorEnable: active ? colorSecU : colorTert
        readonly property color colorDisable: disableAsPressed ? colorSecU : colorSecX

        anchors.right: recent.left
        anchors.rightMargin: (control.android ? 1 : 4) * control.marginHor
        srcUp: active ? srcPressed : srcUnpressed
        srcFocus: "qrc:/assets/toolsF.svg"
        srcDisable: "qrc:/assets/toolsX.svg"
        color: enabled ? colorEnable : colorDisable

        onClicked: control.modelTools.active = !control.modelTools.active
    }

    Common.RecentButton {
        id: recent
        objectName: "recent"

        anchors.right: script.left
        anchors.rightMargin: control.marginHor
        modelRecent: control.modelTerminal.recent
        model: modelRecent
        stack: control.stack
    }

    Common.ScriptsButton {
        id: script
        objectName: "scripts"

        anchors.right: config.left
        anchors.rightMargin: control.marginHor
        modelTerminal: control.modelTerminal
        modelReceiver: null
        model: control.modelScripts
        stack: control.stack
    }

    Common.ConfigButton {
        id: config
        objectName: "config"

        anchors.right: parent.right
        anchors.rightMargin: control.marginHor
        model: control.modelTerminal.config
        stack: control.stack
        source: "qrc:/main/Qml/TerminalMode/Terminal/Config/Block.qml"
    }
}
