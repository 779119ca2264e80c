import QtQuick
import "../../../../Components" as Components
import "../../../../Toolbar" as Toolbar

// Deletes the selected file after a confirmation. The name is taken when the
// question opens: a selection or list that changes meanwhile cannot turn the
// answer into the removal of another file.
Toolbar.PageButton {
    id: control

    required property var model
    readonly property var modelFiles: model.files

    // A file of the list is selected.
    function selectedListed(): bool {
        const name = modelFiles.selectedName
        return modelFiles.count > 0 && name !== "" && modelFiles.names().indexOf(name) >= 0
    }

    srcUp: "qrc:/assets/deleteU.svg"
    srcFocus: "qrc:/assets/deleteF.svg"
    srcDisable: "qrc:/assets/deleteX.svg"

    onClicked: {
        if (!selectedListed())
            return
        confirmDialog.name = modelFiles.selectedName
        confirmDialog.open()
    }

    Components.ConfirmDialog {
        id: confirmDialog
        objectName: "deleteConfirm"

        property string name

        title: qsTr("Delete file")
        text: qsTr("Are you sure to delete ") + name + "?"

        onConfirmed: control.model.removeFile.process(name)
    }
}
