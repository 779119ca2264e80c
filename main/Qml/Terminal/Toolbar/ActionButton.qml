import QtQuick
import "../../Toolbar" as Toolbar

// Play/pause: shows pause while received text is shown, and flips that.
Toolbar.PageButton {
    id: control

    required property var modelTerminal
    readonly property bool active: modelTerminal.active

    srcUp: active ? "qrc:/assets/pauseU.svg" : "qrc:/assets/playU.svg"
    srcFocus: active ? "qrc:/assets/pauseF.svg" : "qrc:/assets/playF.svg"
    srcDisable: active ? "qrc:/assets/pauseX.svg" : "qrc:/assets/playX.svg"

    onClicked: modelTerminal.active = !modelTerminal.active
}
