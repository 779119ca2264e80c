pragma ComponentBehavior: Bound
import QtQuick
import "." as Config

// The terminal's options; upper-casing is offered for the Velmar receivers only.
Item {
    id: control

    required property var model

    height: childrenRect.height

    Config.Recent {
        id: recent
        objectName: "autoSendRow"

        anchors.top: parent.top
        anchors.topMargin: 6
        model: control.model
    }

    Loader {
        objectName: "upperCaseLoader"

        anchors.top: recent.bottom
        anchors.topMargin: recent.anchors.topMargin
        width: parent.width
        active: mainModel.isVelmar()

        sourceComponent: Config.UpperCase {
            objectName: "upperCaseRow"

            model: control.model
        }
    }
}
