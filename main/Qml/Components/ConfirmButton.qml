import QtQuick
import "." as Components

// A button that asks before it acts: `confirmed` comes only after Yes.
Components.Button {
    id: control

    required property string confirmText

    signal confirmed()

    onClicked: confirmDialog.open()

    Components.ConfirmDialog {
        id: confirmDialog

        title: control.text
        text: control.confirmText

        onConfirmed: control.confirmed()
    }
}
