import QtQuick
import QtQuick.Controls.Material
import "../../../Components" as Components
import "../../../Components/Text" as Text

// The running upload: bytes and blocks so far; only "Cancel" closes it.
Popup {
    id: control

    required property var model
    readonly property real widthBtn: width / 3

    signal cancel()

    parent: root.contentItem
    anchors.centerIn: parent
    width: 400
    height: 200
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    Text.Param_eq {
        id: fileSize

        width: control.availableWidth
        anchors.top: parent.top
        anchors.topMargin: 4
        param: ({ "name": qsTr("Size, B"),
                  "value": "%1 / %2".arg(Number(control.model.curSize).toFixed()).arg(Number(control.model.fileSize).toFixed()) })
    }

    Text.Param_eq {
        id: block

        width: control.availableWidth
        anchors.top: fileSize.bottom
        anchors.topMargin: fileSize.anchors.topMargin
        param: ({ "name": qsTr("Blocks"),
                  "value": "%1 / %2 / %3".arg(control.model.countValids).arg(control.model.countRepeats).arg(control.model.countBlocks) })
    }

    Components.Button {
        id: btnCancel

        objectName: "modemUploadCancel"
        width: control.widthBtn
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        Material.elevation: 0
        text: qsTr("Cancel")
        onClicked: control.cancel()
    }
}
