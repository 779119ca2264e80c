import QtQuick
import "../" as Components

Components.TextField {
    id: control

    onTextEdited: value = text
}
