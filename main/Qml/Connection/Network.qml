import QtQuick
import "Network" as Network

// Host, port and login of a network connection, and an optional proxy; every
// edit goes to the model at once.
Item {
    id: control

    required property var modelPort

    readonly property var network: modelPort.network
    readonly property var proxy: modelPort.proxy

    width: parent ? parent.width : 0
    height: childrenRect.height

    Network.Host {
        id: host

        anchors.top: parent.top
        width: parent.width
        model: control.network
    }

    Network.Port {
        id: port

        anchors.top: host.bottom
        width: parent.width
        model: control.network
    }

    Network.Login {
        id: login

        anchors.top: port.bottom
        width: parent.width
        model: control.network
    }

    Network.Password {
        id: password

        anchors.top: login.bottom
        width: parent.width
        model: control.network
    }

    Network.Proxy {
        id: proxy

        anchors.top: password.bottom
        anchors.topMargin: 16
        model: control.proxy
        checked: control.proxy.enable

        onCheckedChanged: {
            if (control.proxy.enable !== checked)
                control.proxy.enable = checked
        }
    }
}
