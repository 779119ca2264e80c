import QtQuick
import "../../Terminal" as Common
import "../../Toolbar" as Toolbar

// The terminal's toolbar in terminal mode: the terminal's own buttons, on the
// models of the mode rather than a family's (one history, the mode's scripts
// and its Config page), with the Tools toggle left of Recent; on Android it is
// 7 lower whatever the screen.
Common.Toolbar {
    id: control

    required modelLogging
    required property var modelScripts
    readonly property var modelTools: modelTerminal.tools

    // The scripts come from the mode, so no receiver is asked for them.
    modelReceiver: null
    height: modelStyle.size.height.pageToolbar - (android ? 7 : 0)
    recentButton.model: recentButton.modelRecent
    scriptsButton.model: modelScripts
    configButton.source: "qrc:/main/Qml/TerminalMode/Terminal/Config/Block.qml"

    Toolbar.PageButton {
        id: tools
        objectName: "toolsToggle"

        readonly property url srcUnpressed: "qrc:/assets/toolsU.svg"
        readonly property url srcPressed: "qrc:/assets/toolsA2.svg"
        readonly property bool active: control.modelTools.active
        readonly property color colorEnable: active ? colorSecU : colorTert
        readonly property color colorDisable: disableAsPressed ? colorSecU : colorSecX

        anchors.right: control.recentButton.left
        anchors.rightMargin: (control.android ? 1 : 4) * control.marginHor
        srcUp: active ? srcPressed : srcUnpressed
        srcFocus: "qrc:/assets/toolsF.svg"
        srcDisable: "qrc:/assets/toolsX.svg"
        color: enabled ? colorEnable : colorDisable

        onClicked: control.modelTools.active = !control.modelTools.active
    }
}
