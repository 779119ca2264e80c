import QtQuick
import "." as ConfirmDialog

ConfirmDialog.Text {
    id: control

    font.bold: true
    fontShift: 4
}
