import QtQuick
import "qrc:/main/Qml" as Main
import "qrc:/main/Qml/Components" as Components

// The program's window with a confirmation open over it; with --progress a
// download in progress instead, with --locked one that cannot be cancelled.
Main.MainWindow {
    id: root

    readonly property bool progress: Qt.application.arguments.indexOf("--progress") >= 0
    readonly property bool locked: Qt.application.arguments.indexOf("--locked") >= 0

    Components.ConfirmDialog {
        id: confirm

        title: qsTr("Remove all files")
        text: qsTr("Every file stored in the receiver will be removed. This cannot be undone. Remove them?")
    }

    Components.ProgressDialog {
        id: download

        title: root.locked ? qsTr("Saving the changed parameters to the modem")
                           : qsTr("Downloading log_20240312.jps")
        count: 2048
        current: 1229
        visibleCancel: !root.locked
    }

    // After the render tool has chosen the language.
    Timer {
        interval: 400
        running: true
        onTriggered: root.progress || root.locked ? download.open() : confirm.open()
    }
}
