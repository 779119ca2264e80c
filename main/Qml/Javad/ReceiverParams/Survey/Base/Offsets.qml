import QtQuick
import "../../../../Components/Text" as Text
import "Offsets" as Offsets

// The antenna offsets: from the marker to the phase centre and to the
// reference point, and between the L1 and L2 phase centres.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: qsTr("Offsets")
    }

    Offsets.Coords {
        id: apc

        anchors.top: title.bottom
        anchors.topMargin: 4
        subtitle: qsTr("Marker to Antenna Phase Center (APC) Offset")
        coords: control.model.apc
    }

    Offsets.Coords {
        id: arp

        anchors.top: apc.bottom
        anchors.topMargin: 4
        subtitle: qsTr("Marker to the Antenna Reference Point (ARP) Offset")
        coords: control.model.arp
    }

    Offsets.Coords {
        anchors.top: arp.bottom
        anchors.topMargin: 4
        subtitle: qsTr("L1 APC to L2 APC Offset")
        coords: control.model.l2apc
    }
}
