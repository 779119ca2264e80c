import QtQuick
import "../../../Components/Enum" as Enum
import "../../../Components/ExpandedList" as ExpandedList
import "../../../Components/Switch" as Switch
import "../../../Components/Text" as Text

// The receiver's antenna input, what the receiver finds on it and the power
// it feeds an external antenna.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height + mainModel.collection.style.size.margin.bottomAfterEdit

    Enum.Param {
        id: input

        anchors.top: parent.top
        model: control.model.input
        stack: control.stack
    }

    Text.Param {
        id: currentInput

        anchors.top: input.bottom
        param: control.model.currentInput
    }

    Text.Param {
        id: externalStatus

        anchors.top: currentInput.bottom
        param: control.model.externalStatus
    }

    Switch.Param {
        anchors.top: externalStatus.bottom
        param: control.model.externalPower
    }
}
