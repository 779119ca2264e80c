import QtQuick
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text

// The WLAN switch and what the receiver reports of its wireless link.
Item {
    id: control

    required property var model
    readonly property var status: model.status
    readonly property var ap: model.accessPoint

    width: parent ? parent.width : 0
    height: childrenRect.height

    Switch.Param {
        id: mode

        anchors.top: parent.top
        anchors.topMargin: 2
        param: control.status.mode
    }

    Text.Param {
        id: connectionState

        anchors.top: mode.bottom
        param: control.status.connectionState
    }

    Text.Param {
        id: error

        anchors.top: connectionState.bottom
        param: control.status.error
    }

    Text.Param {
        id: currentSsid

        anchors.top: error.bottom
        widthValue: width * 0.4
        param: control.ap.currentSsid
    }

    Text.Param {
        id: rssi

        anchors.top: currentSsid.bottom
        widthValue: width * 0.4
        param: control.ap.rssi
    }

    Text.Param {
        anchors.top: rssi.bottom
        widthValue: width * 0.4
        param: control.model.ip.currentIp
    }
}
