import QtQuick
import "../../Components" as Components

// Resets the receiver once the operator confirms. What follows the reset
// (back to the connection, reconnecting) is up to the layout that places it.
Components.Button {
    id: control

    required property var modelJavad

    text: qsTr("Reset Receiver")

    onClicked: dialog.open()

    Components.ConfirmDialog {
        id: dialog

        title: qsTr("Reset Receiver")
        text: qsTr("Are you sure to reset the receiver?")

        onConfirmed: control.modelJavad.reset()
    }
}
