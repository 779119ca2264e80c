import QtQuick
import QtQuick.Dialogs

// The chosen file is `selectedFile`, also announced by `fileChosen`.
FileDialog {
    id: control

    // The item disabled while the dialog is open; not an object parent.
    property var parent: root.contentItem

    signal fileChosen(url file)

    fileMode: FileDialog.SaveFile
    modality: Qt.ApplicationModal
    acceptLabel: qsTr("Save")

    onVisibleChanged: parent.enabled = !visible
    onAccepted: fileChosen(selectedFile)
}
