import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "../../../Components/Text" as Text
import "Lan" as Lan

// The wired network: the address in use, the IP settings, DynDNS and DNS.
ExpandedList.Actions {
    id: control

    height: childrenRect.height

    Text.Param {
        id: currentIp

        widthValue: width * 0.4
        param: control.model.ip.currentIp
    }

    Lan.Ip {
        id: ip

        anchors.top: currentIp.bottom
        model: control.model.ip
    }

    Lan.DynDns {
        id: dynDns

        anchors.top: ip.bottom
        anchors.topMargin: 12
        model: control.model.dynDns
    }

    Lan.Dns {
        anchors.top: dynDns.bottom
        anchors.topMargin: 12
        model: control.model.dns
    }
}
