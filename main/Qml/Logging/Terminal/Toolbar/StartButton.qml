import QtQuick
import "../../../Components" as Components
import "../../../Toolbar" as Toolbar

Toolbar.PageButton {
    id: control

    required property var model

    srcUp: "qrc:/assets/logU.svg"
    srcFocus: "qrc:/assets/logF.svg"
    srcDisable: model.active ? "qrc:/assets/logA.svg" : "qrc:/assets/logX.svg"
    disableAsPressed: model.active

    onClicked: saveDlg.open()

    Components.SaveFileDialog {
        id: saveDlg
        objectName: "saveDlg"
        nameFilters: ["Text files (*.txt)", "All files (*.*)"]
        defaultSuffix: "txt"
        onAccepted: control.model.start(selectedFile)
    }
}
