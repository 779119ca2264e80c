import QtQuick
import "../../../Components" as Components
import "../../../Toolbar" as Toolbar

Toolbar.PageButton {
    id: control

    required property var model

    srcUp: "qrc:/assets/checkU.svg"
    srcFocus: "qrc:/assets/checkF.svg"
    srcDisable: "qrc:/assets/checkX.svg"

    onClicked: confirmDlg.open()

    Components.ConfirmDialog {
        id: confirmDlg
        objectName: "confirmDlg"
        title: qsTr("Save")
        text: qsTr("Are you sure to stop logging?")
        onConfirmed: control.model.stop()
    }
}
