import QtQuick
import "../../../../Components" as Components
import "../../../../Toolbar" as Toolbar

// Deletes the selected log file from the receiver after a confirmation. The
// file asked about is the one deleted, whatever the list does meanwhile.
Toolbar.PageButton {
    id: control

    required property var model
    readonly property var files: model.list.files
    // The file of the open question, fixed when it was asked.
    property string fileName: ""

    srcUp: "qrc:/assets/deleteU.svg"
    srcFocus: "qrc:/assets/deleteF.svg"
    srcDisable: "qrc:/assets/deleteX.svg"

    onClicked: {
        // Only a listed file: the model clears the selection when its file goes.
        if (files.count <= 0 || files.selectedName === "")
            return
        fileName = files.selectedName
        confirm.open()
    }

    Components.ConfirmDialog {
        id: confirm

        objectName: "deleteConfirm"
        title: qsTr("Delete logfile")
        text: qsTr("Are you sure to delete ") + control.fileName + "?"

        onConfirmed: control.model.list.removeFile.process(control.fileName)
    }
}
