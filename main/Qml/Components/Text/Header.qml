import QtQuick
import "../" as Components

Components.Text {
    id: control

    font.bold: true
    color: modelStyle.color.general.primary
}
