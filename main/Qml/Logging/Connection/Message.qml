import QtQuick
import QtQuick.Controls.Material
import "../../Components" as Components

Popup {
    id: control

    required property var model
    readonly property bool active: model.active

    parent: root.contentItem
    anchors.centerIn: parent
    width: 420
    height: 160
    modal: true
    focus: true

    Components.Text {
        id: title
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        text: qsTr("Stop logging before closing the connection!")
        color: "red"
        font.bold: true
        fontShift: 4
    }

    Components.Button {
        objectName: "ok"
        anchors.horizontalCenter: title.horizontalCenter
        anchors.bottom: parent.bottom
        width: 140
        height: 50
        text: qsTr("Ok")
        onClicked: control.close()
    }
}
