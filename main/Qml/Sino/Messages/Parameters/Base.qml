import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "../Components" as SinoComponents
import "Base" as Base

// The base station: its reference position with the fix buttons, and the
// base's message profile.
ExpandedList.Actions {
    id: control

    required property var modelMessages
    required property var stack

    height: childrenRect.height + 3 * mainModel.collection.style.size.margin.bottomInsideGroup

    Base.Position {
        id: position

        anchors.top: parent.top
        anchors.topMargin: -4
        model: control.model.position
        stack: control.stack
    }

    SinoComponents.Profile {
        anchors.top: position.bottom
        anchors.topMargin: 10
        model: control.model.profile
        modelMessages: control.modelMessages
        stack: control.stack
    }
}
