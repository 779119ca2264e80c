import QtQuick
import "../../../Terminal/Config" as Config

// The options of terminal mode: both switches, whatever the device, as the
// mode upper-cases commands for any device.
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

    Config.UpperCase {
        objectName: "upperCaseRow"

        anchors.top: recent.bottom
        anchors.topMargin: recent.anchors.topMargin
        width: parent.width
        model: control.model
    }
}
