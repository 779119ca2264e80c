import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Tcp" as Tcp

// The TCP section: the TCP port's settings, then the client and output ports.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Tcp.Common {
        id: common

        model: control.model.general.defaultPort
        stack: control.stack
    }

    Tcp.Client {
        id: client

        anchors.top: common.bottom
        anchors.topMargin: 12
        model: control.model.client
        stack: control.stack
    }

    Tcp.Output {
        anchors.top: client.bottom
        anchors.topMargin: 12
        model: control.model.output
        stack: control.stack
    }
}
