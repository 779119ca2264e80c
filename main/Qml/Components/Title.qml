import QtQuick
import "." as Components

Components.Text {
    id: control

    required property string name

    text: name
    verticalAlignment: Qt.AlignTop
    fontShift: 4
    font.bold: true
    color: modelStyle.color.general.primary
}
