import QtQuick
import QtQuick.Dialogs

// The chosen file is `selectedFile`, also announced by `fileChosen`.
FileDialog {
    id: control

    // The item disabled while the dialog is open; not an object parent.
    property var parent: root.contentItem

    signal fileChosen(url file)

    fileMode: FileDialog.OpenFile
    modality: Qt.ApplicationModal
    acceptLabel: qsTr("Open")

    onVisibleChanged: parent.enabled = !visible
    onAccepted: fileChosen(selectedFile)
}
