import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Antenna" as Antenna

// The antenna: height, descriptor, setup id and serial number, each written
// to the receiver as soon as its edit is finished.
ExpandedList.Actions {
    id: control

    height: childrenRect.height + height_.anchors.topMargin

    Antenna.Height {
        id: height_

        anchors.top: parent.top
        anchors.topMargin: 8
        modelAntenna: control.model
    }

    Antenna.Descriptor {
        id: descriptor

        anchors.top: height_.bottom
        anchors.topMargin: 2
        modelAntenna: control.model
    }

    Antenna.SetupId {
        id: setupId

        anchors.top: descriptor.bottom
        anchors.topMargin: descriptor.anchors.topMargin
        modelAntenna: control.model
    }

    Antenna.SerialNum {
        anchors.top: setupId.bottom
        anchors.topMargin: descriptor.anchors.topMargin
        modelAntenna: control.model
    }

    Connections {
        target: control.model

        function onErrorSet() {
            mainModel.error(qsTr("Antenna parameters were not set due to incorrent values"))
        }

        function onErrorTimeout() {
            mainModel.error(qsTr("Antenna parameters were not set due to the lack of response from the receiver"))
        }
    }
}
