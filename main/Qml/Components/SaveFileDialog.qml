import QtQuick
import QtQuick.Dialogs
import "ContentLock.js" as ContentLock

// The chosen file is `selectedFile`, also announced by `fileChosen`.
FileDialog {
    id: control

    // The item disabled while the dialog is open; not an object parent.
    property var parent: root.contentItem

    signal fileChosen(url file)

    fileMode: FileDialog.SaveFile
    modality: Qt.ApplicationModal
    acceptLabel: qsTr("Save")

    onVisibleChanged: ContentLock.follow(control, parent, visible)
    onAccepted: fileChosen(selectedFile)
    // A dialog destroyed while open (its page dropped on a disconnection)
    // never reports becoming invisible.
    Component.onDestruction: ContentLock.release(control)
}
