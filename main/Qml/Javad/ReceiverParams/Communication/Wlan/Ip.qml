import QtQuick
import "../../../../Components/Switch" as Switch
import ".." as Communication

// The IP settings of the wireless network with its DHCP server.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Communication.Ip {
        id: ip

        model: control.model
    }

    Switch.Param {
        anchors.top: ip.bottom
        param: control.model.dhcpServer
    }
}
