import QtQuick
import "../../Components/Enum" as Enum
import "../../Components/ExpandedList" as ExpandedList

// What the modem's status LED shows.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Enum.Param {
        anchors.top: parent.top
        model: control.model.status
        stack: control.stack
    }
}
