pragma ComponentBehavior: Bound
import QtQuick
import Enums
import "." as Toolbar

Item {
    id: control

    required property var model
    required property int marginHor

    Toolbar.Button {
        id: receiverParams
        objectName: "ReceiverParams"
        anchors.left: parent.left
        model: control.model
        page: Enums.LastActivePage.ReceiverParams
        srcImage: control.model.images.receiverParams
    }

    Toolbar.Button {
        objectName: "Terminal"
        anchors.left: receiverParams.right
        anchors.leftMargin: control.marginHor
        model: control.model
        page: Enums.LastActivePage.Terminal
        srcImage: control.model.images.terminal
    }

    Toolbar.Button {
        objectName: "Tools"
        anchors.right: parent.right
        anchors.rightMargin: control.marginHor
        model: control.model
        page: Enums.LastActivePage.Tools
        srcImage: control.model.images.tools
    }
}
