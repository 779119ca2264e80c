import QtQuick
import "../../../Components" as Components
import "../../../Components/Least.js" as Least
import "." as FwLoader

// Stage 3: the receiver restarts and installs the firmware.
Item {
    id: control

    required property var model
    readonly property var stage: model.resetStage

    width: parent ? parent.width : 0
    height: childrenRect.height

    FwLoader.Info {
        id: info

        text: control.stage.info
    }

    Components.Button {
        id: reset

        anchors.top: info.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        // The instruction over the button, two thirds of the width.
        width: Least.fraction(reset, 2 / 3)
        text: qsTr("Reset Receiver")

        onClicked: confirmDialog.open()

        Components.ConfirmDialog {
            id: confirmDialog
            objectName: "resetConfirm"

            title: reset.text
            text: qsTr("Are you sure to reset the receiver?")

            onConfirmed: control.model.resetReceiver()
        }
    }
}
