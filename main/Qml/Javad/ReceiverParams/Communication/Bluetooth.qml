import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Bluetooth" as Bluetooth

// The Bluetooth section: mode, name and PIN, then the port settings and the
// remote and current addresses.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Bluetooth.Common {
        id: common

        anchors.top: parent.top
        anchors.topMargin: 2
        model: control.model
    }

    Bluetooth.Additional {
        anchors.top: common.bottom
        anchors.topMargin: 12
        model: control.model
        stack: control.stack
    }
}
