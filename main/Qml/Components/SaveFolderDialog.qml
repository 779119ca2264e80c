import QtQuick
import QtQuick.Dialogs
import "ContentLock.js" as ContentLock

// The chosen folder is `selectedFolder`, also announced by `folderChosen`.
// `currentFolder` is where the dialog was browsing, which on some desktops is
// the parent of the folder the operator picked.
FolderDialog {
    id: control

    // The item disabled while the dialog is open; not an object parent.
    property var parent: root.contentItem

    signal folderChosen(url folder)

    modality: Qt.ApplicationModal
    acceptLabel: qsTr("Save")

    onVisibleChanged: ContentLock.follow(control, parent, visible)
    onAccepted: folderChosen(selectedFolder)
    // A dialog destroyed while open (its page dropped on a disconnection)
    // never reports becoming invisible.
    Component.onDestruction: ContentLock.release(control)
}
