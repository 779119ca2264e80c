import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Positioning" as Positioning

// The elevation masks and the satellite systems the receiver uses.
ExpandedList.Actions {
    id: control

    height: childrenRect.height

    Positioning.ElevationMask {
        id: elMask

        anchors.top: parent.top
        model: control.model.elMask
    }

    Positioning.SatelliteSystem {
        anchors.top: elMask.bottom
        model: control.model.satSystem
    }
}
