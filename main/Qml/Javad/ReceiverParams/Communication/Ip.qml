import QtQuick
import "../../../Components/Switch" as Switch
import "../../../Components/Text" as Text
import "../../../Components/TextField" as TextField
import "Ip" as Ip

// The IP settings of a network interface; while its DHCP client is on, the
// addresses are the network's and cannot be edited.
Item {
    id: control

    required property var model
    readonly property bool dhcp: Boolean(model.dhcpClient.value)
    readonly property real widthKoef: 0.4

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("IP")
    }

    TextField.Param {
        id: ipAddress

        anchors.top: subtitle.bottom
        shareValue: control.widthKoef
        enabled: !control.dhcp
        param: control.model.ipAddress
    }

    TextField.Param {
        id: defaultGateway

        anchors.top: ipAddress.bottom
        shareValue: control.widthKoef
        enabled: !control.dhcp
        param: control.model.defaultGateway
    }

    TextField.Param {
        id: networkMask

        anchors.top: defaultGateway.bottom
        shareValue: control.widthKoef
        enabled: !control.dhcp
        param: control.model.networkMask
    }

    Ip.Mtu {
        id: mtu

        anchors.top: networkMask.bottom
        shareValue: control.widthKoef
        enabled: !control.dhcp
        param: control.model.maxTransUnit
    }

    TextField.Param {
        id: macAddress

        anchors.top: mtu.bottom
        shareValue: control.widthKoef
        enabled: !control.dhcp
        param: control.model.macAddress
    }

    Switch.Param {
        anchors.top: macAddress.bottom
        anchors.topMargin: 4
        param: control.model.dhcpClient
    }
}
