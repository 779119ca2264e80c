import QtQuick
import "../../../../Components/Enum" as Enum

// The three choices of a port-settings object.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Enum.Param {
        id: ports

        model: control.model.ports
        stack: control.stack
    }

    Enum.Param {
        id: inputMode

        anchors.top: ports.bottom
        model: control.model.inputMode
        stack: control.stack
    }

    Enum.Param {
        anchors.top: inputMode.bottom
        model: control.model.outMsgs
        stack: control.stack
    }
}
