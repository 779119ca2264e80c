import QtQuick
import Enums
import "." as Toolbar

Item {
    id: control

    required property var model

    Toolbar.Button {
        id: terminal
        objectName: "Terminal"
        anchors.left: parent.left
        model: control.model
        page: Enums.LastActivePage.Terminal
        srcImage: control.model.images.terminal
    }
}
