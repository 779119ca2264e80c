import QtQuick
import "../../../Components" as Components
import "." as FwLoader

// "Upload": picks a firmware file, hands it to the loader and shows the
// upload's progress until the loader reports its end.
Components.Button {
    id: control

    required property var model

    objectName: "modemUpload"
    text: qsTr("Upload")
    onClicked: dialog.open()

    Components.OpenFileDialog {
        id: dialog

        nameFilters: ["Velmar Modem FW files (*.bin)", "All files (*.*)"]
        onFileChosen: file => control.model.start(file)
    }

    FwLoader.Progress {
        id: progress

        objectName: "modemUploadProgress"
        model: control.model.progress

        onCancel: {
            control.model.cancel()
            close()
        }
    }

    Connections {
        target: control.model

        function onReadyOccured() {
            progress.open()
        }

        function onErrorOccured(text) {
            mainModel.error(text)
            progress.close()
        }

        function onSuccessOccured() {
            mainModel.message(qsTr("Firmware is uploaded"))
            progress.close()
        }
    }
}
