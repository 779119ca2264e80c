import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Power" as Power

// The receiver's power supply: batteries, charger and external supply.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Power.Battery {
        id: battery

        anchors.top: parent.top
        model: control.model.battery
        stack: control.stack
    }

    Power.Charger {
        id: charger

        anchors.top: battery.bottom
        model: control.model.charger
    }

    Power.External {
        anchors.top: charger.bottom
        model: control.model.external
    }
}
