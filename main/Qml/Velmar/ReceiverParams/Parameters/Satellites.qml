pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "." as Parameters
import "List" as List

// The signals the receiver puts into its RTCM MSM messages, system by system.
ExpandedList.Actions {
    id: control

    height: childrenRect.height

    Parameters.List {
        title: qsTr("RTCM MSM Mask")
        model: control.model.rtm
        delegate: List.Delegate {}
    }
}
