import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Server" as Server

// The receiver's servers: TCP, FTP, NTP and PTP.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Server.Tcp {
        id: tcp

        model: control.model.tcp
    }

    Server.Ftp {
        id: ftp

        anchors.top: tcp.bottom
        anchors.topMargin: 12
        model: control.model.ftp
    }

    Server.Ntp {
        id: ntp

        anchors.top: ftp.bottom
        anchors.topMargin: 12
        model: control.model.ntp
    }

    Server.Ptp {
        anchors.top: ntp.bottom
        anchors.topMargin: 12
        model: control.model.ptp
        stack: control.stack
    }
}
