import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The whole port-settings object of the TCP port.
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
        id: outMsgs

        anchors.top: inputMode.bottom
        model: control.model.outMsgs
        stack: control.stack
    }

    Text.Param {
        id: outputMode

        anchors.top: outMsgs.bottom
        param: control.model.outputMode
    }

    TextField.Param {
        anchors.top: outputMode.bottom
        param: control.model.echoPort
    }
}
