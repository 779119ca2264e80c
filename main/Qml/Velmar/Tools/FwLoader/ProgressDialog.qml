import QtQuick
import "../../../Components" as Components

// The progress of one transfer of the firmware file; the model's finish closes
// it when it is fully open, Cancel closes it at once.
Components.ProgressDialog {
    id: control

    required property var model
    required property string action
    readonly property var prg: model.progress

    title: model.fileName + action
    count: prg.size
    current: prg.step

    onCancel: {
        close()
        model.progressCancel()
    }

    Connections {
        target: control.prg

        function onFinished() {
            if (control.opened)
                control.close()
        }
    }
}
