import QtQuick
import QtQuick.Controls.Material
import "Components" as Components
import "Logging" as Logging

Item {
    id: control

    required property var modelLogging
    property string message
    property bool error: false

    height: 50

    Components.GroupBox {
        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        anchors.bottomMargin: 2
        leftPadding: 1
        rightPadding: 2
        topPadding: 2
        bottomPadding: 2
        Material.elevation: Qt.platform.os === "android" ? 0 : 1

        Components.Text {
            id: name
            objectName: "statusText"
            anchors.left: parent.left
            height: parent.height
            width: parent.width - (logging.visible ? logging.width : 0)
            text: control.message
            color: control.error ? "red" : "blue"
            font.bold: true

            MouseArea {
                anchors.fill: parent
                onClicked: control.message = ""
            }
        }

        Logging.StatusBar {
            id: logging
            objectName: "loggingIndicator"
            anchors.right: parent.right
            width: parent.width * 0.2
            height: parent.height
            model: control.modelLogging
            visible: model.active
        }
    }

    // Logging can fail after the terminal page that reports its errors is gone
    // (a log saved as the connection closes): the line shows them all the same.
    Connections {
        target: control.modelLogging

        function onErrorOccured(text) {
            control.message = text
            control.error = true
        }
    }
}
