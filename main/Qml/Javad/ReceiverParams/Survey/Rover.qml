import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Rover" as Rover

// The rover: its positioning mode, the RTK and the DGPS settings, block under
// block with no gap.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Rover.Positioning {
        id: pos

        anchors.top: parent.top
        model: control.model.positioning
        stack: control.stack
    }

    Rover.Rtk {
        id: rtk

        anchors.top: pos.bottom
        model: control.model.rtk
        stack: control.stack
    }

    Rover.Dgps {
        id: dgps

        anchors.top: rtk.bottom
        model: control.model.dgps
        stack: control.stack
    }
}
