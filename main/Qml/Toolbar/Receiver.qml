pragma ComponentBehavior: Bound
import QtQuick
import Enums
import "." as Toolbar

Item {
    id: control

    required property var model
    required property int marginHor

    // Files and Tools, for the families that have those pages.
    component Trailing: Item {
        id: trailingItem

        required property var model

        anchors.fill: parent

        Toolbar.Button {
            objectName: "Files"
            anchors.left: parent.left
            model: trailingItem.model
            page: Enums.LastActivePage.Files
            srcImage: trailingItem.model.images.logfiles
        }

        Toolbar.Button {
            objectName: "Tools"
            anchors.right: parent.right
            model: trailingItem.model
            page: Enums.LastActivePage.Tools
            srcImage: trailingItem.model.images.tools
        }
    }

    Toolbar.Button {
        id: receiverParams
        objectName: "ReceiverParams"
        anchors.left: parent.left
        model: control.model
        page: Enums.LastActivePage.ReceiverParams
        srcImage: control.model.images.receiverParams
    }

    Toolbar.Button {
        id: terminal
        objectName: "Terminal"
        anchors.left: receiverParams.right
        anchors.leftMargin: control.marginHor
        model: control.model
        page: Enums.LastActivePage.Terminal
        srcImage: control.model.images.terminal
    }

    Toolbar.Button {
        id: satellites
        objectName: "Satellites"
        anchors.left: terminal.right
        anchors.leftMargin: terminal.anchors.leftMargin
        model: control.model
        page: Enums.LastActivePage.Satellites
        srcImage: control.model.images.satellites
    }

    Loader {
        id: trailing
        anchors.left: satellites.right
        anchors.leftMargin: control.marginHor
        anchors.right: parent.right
        anchors.rightMargin: anchors.leftMargin
        anchors.verticalCenter: satellites.verticalCenter
        height: control.height
    }

    Component.onCompleted: {
        if (mainModel.isJavad() || mainModel.isVelmar())
            trailing.sourceComponent = trailingComponent
    }

    Component {
        id: trailingComponent
        Trailing {
            model: control.model
        }
    }
}
