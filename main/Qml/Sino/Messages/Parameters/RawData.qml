import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "../Components" as SinoComponents
import "RawData" as RawData

// Raw data: the elevation cut-off and the raw-data message profile.
ExpandedList.Actions {
    id: control

    required property var modelMessages
    required property var stack

    height: childrenRect.height + 3 * mainModel.collection.style.size.margin.bottomInsideGroup

    RawData.Common {
        id: common

        anchors.top: parent.top
        model: control.model
    }

    SinoComponents.Profile {
        anchors.top: common.bottom
        anchors.topMargin: 10
        model: control.model.profile
        modelMessages: control.modelMessages
        stack: control.stack
    }
}
