import QtQuick
import "StatusBar" as StatusBar

Item {
    id: control

    required property var model

    StatusBar.Line {
        objectName: "fileName"
        anchors.top: parent.top
        text: control.model.fileName
    }

    StatusBar.Line {
        objectName: "fileSize"
        anchors.bottom: parent.bottom
        text: control.model.fileSize
    }

    StatusBar.CloseDialog {
        id: close
        objectName: "closeDialog"
        model: control.model
    }

    MouseArea {
        anchors.fill: parent
        onClicked: close.open()
    }
}
