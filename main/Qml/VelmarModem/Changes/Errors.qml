pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Window
import "../../Components" as Components
import "../../Components/Text" as Text
import QtQuick.Controls as Ctrls

// The modem's unexpected responses to a save; only "Ok" closes it.
Popup {
    id: control

    required property var model
    readonly property bool android: Qt.platform.os == "android"

    parent: root.contentItem
    anchors.centerIn: parent
    // A window lower or narrower than the dialog takes it whole: the list
    // between the title and "Ok" gives up the height.
    width: android ? Screen.desktopAvailableWidth : Math.min(600, parent ? parent.width : 600)
    height: android ? Screen.desktopAvailableHeight : Math.min(600, parent ? parent.height : 600)
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    Text.Title {
        id: title

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        anchors.verticalCenter: undefined
        width: undefined
        fontShift: 4
        text: qsTr("Unexpected responses")
    }

    ListView {
        id: list

        Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.bottom: ok.top
        anchors.margins: 2
        anchors.bottomMargin: 4
        clip: true
        model: control.model

        delegate: Item {
            id: row

            required property string modelData

            width: Math.round(control.availableWidth)
            height: Math.round(mainModel.collection.style.size.height.cell)

            Components.Text {
                anchors.fill: parent
                text: row.modelData
            }
        }
    }

    Components.Button {
        id: ok

        objectName: "modemErrorsOk"
        width: 120
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        Material.elevation: 0
        text: qsTr("Ok")
        onClicked: control.close()
    }
}
