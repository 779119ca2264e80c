import QtQuick
import QtQuick.Window
import "../../../Components" as Components
import "../../../Components/ConfirmDialog" as ConfirmDialog

ConfirmDialog.Button {
    id: control

    readonly property bool android: Qt.platform.os === "android"

    implicitWidth: android ? (Screen.devicePixelRatio > 2 ? 120 : 110) : 140
    implicitHeight: 56

    contentItem: Components.Text {
        text: control.text
        font: control.font
    }
}
