import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Client" as Client

// The receiver's clients: the common rows, the TCP client, the remote receiver,
// the NTRIP client and server, and SISNeT.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Client.Common {
        id: common

        anchors.top: parent.top
        anchors.topMargin: 2
        model: control.model
        stack: control.stack
    }

    Client.Tcp {
        id: tcp

        anchors.top: common.bottom
        anchors.topMargin: 12
        model: control.model.tcp
        stack: control.stack
    }

    Client.Rcv {
        id: rcv

        anchors.top: tcp.bottom
        anchors.topMargin: 12
        model: control.model.rcv
    }

    Client.Ntrip {
        id: ntripClient

        anchors.top: rcv.bottom
        anchors.topMargin: 12
        model: control.model.ntrip.client
        stack: control.stack
        subtitle: qsTr("NTRIP Client")
        server: false
    }

    Client.Ntrip {
        id: ntripServer

        anchors.top: ntripClient.bottom
        anchors.topMargin: 12
        model: control.model.ntrip.server
        stack: control.stack
        subtitle: qsTr("NTRIP Server")
        server: true
    }

    Client.Sisnet {
        anchors.top: ntripServer.bottom
        anchors.topMargin: 12
        model: control.model.sisnet
    }
}
