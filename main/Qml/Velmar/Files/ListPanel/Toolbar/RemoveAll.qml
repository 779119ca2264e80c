import QtQuick
import "../../../../Components" as Components
import "../../../../Toolbar" as Toolbar

// Removes every listed file after a confirmation, under a progress dialog that
// the model's signals drive and only its finish closes.
Toolbar.PageButton {
    id: control

    required property var modelList
    readonly property var model: modelList.removeAll
    // The names taken at the click: what the removal gets.
    property var names: []

    srcUp: "qrc:/assets/removeAllU.svg"
    srcFocus: "qrc:/assets/removeAllF.svg"
    srcDisable: "qrc:/assets/removeAllX.svg"

    onClicked: {
        names = modelList.files.names()
        if (names.length > 0)
            confirmDialog.open()
    }

    Components.ConfirmDialog {
        id: confirmDialog
        objectName: "removeAllConfirm"

        title: qsTr("Remove All")
        text: qsTr("Are you sure to REMOVE ALL files in the list?")

        onConfirmed: progressDialog.open()

        Components.ProgressDialog {
            id: progressDialog
            objectName: "removeAllProgress"

            title: qsTr("Removing...")
            count: 0
            current: 0

            onOpened: control.model.process(control.names)
            onCancel: control.model.cancel()

            Connections {
                target: control.model

                function onCount(n) {
                    progressDialog.count = n
                }

                function onStep() {
                    progressDialog.current += 1
                }

                function onFinished() {
                    progressDialog.current = 0
                    progressDialog.close()
                }
            }
        }
    }
}
