import QtQuick
import "../../../Components" as Components
import "../../../Toolbar" as Toolbar

Toolbar.PageButton {
    id: control

    required property var model

    srcUp: "qrc:/assets/cancelU.svg"
    srcFocus: "qrc:/assets/cancelF.svg"
    srcDisable: "qrc:/assets/cancelX.svg"

    onClicked: confirmDlg.open()

    Components.ConfirmDialog {
        id: confirmDlg
        objectName: "confirmDlg"
        title: qsTr("Cancel")
        text: qsTr("Are you sure to stop logging WITHOUT saving?")
        onConfirmed: control.model.cancel()
    }
}
