import QtQuick
import "../../../Components/Button" as Button

Button.Send {
    id: control

    readonly property bool android: Qt.platform.os == "android"

    width: android ? 120 : 160
}
