import QtQuick
import "../../Components" as Components

// The kind of connection over its parameters.
Item {
    id: control

    required property var model

    readonly property bool android: Qt.platform.os == "android"

    function update(connected) {
        type.text = model.currentConnectionType
        params.text = model.currentConnection
        type.color = connected ? "green" : "black"
        type.opacity = connected ? 1 : 0.35
    }

    Components.Text {
        id: type

        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: parent.height * 0.4
        bottomPadding: control.android ? 2 : 10
        verticalAlignment: Text.AlignBottom
        fontShift: 6
        font.bold: true
    }

    Components.Text {
        id: params

        anchors.top: type.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: parent.height - type.height
        verticalAlignment: Text.AlignTop
        opacity: type.opacity
        color: type.color
        fontShift: type.fontShift
        font.bold: type.font.bold
    }
}
