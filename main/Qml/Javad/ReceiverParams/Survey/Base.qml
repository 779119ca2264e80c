import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Base" as Base

// The base station: its reference position, antenna, offsets and averaging.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Base.Position {
        id: position

        anchors.top: parent.top
        model: control.model.position
        stack: control.stack
    }

    Base.Antenna {
        id: ant

        anchors.top: position.bottom
        anchors.topMargin: 12
        model: control.model.antenna
    }

    Base.Offsets {
        id: off

        anchors.top: ant.bottom
        anchors.topMargin: 12
        model: control.model.offsets
    }

    Base.Averaging {
        anchors.top: off.bottom
        anchors.topMargin: 12
        model: control.model.averaging
    }
}
