import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Wlan" as Wlan

// The wireless network: its state, its IP settings and the access point.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Wlan.Status {
        id: status

        model: control.model
    }

    Wlan.Ip {
        id: ip

        anchors.top: status.bottom
        anchors.topMargin: 12
        model: control.model.ip
    }

    Wlan.AccessPoint {
        anchors.top: ip.bottom
        anchors.topMargin: 12
        model: control.model.accessPoint
        stack: control.stack
    }
}
