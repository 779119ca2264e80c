import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "../../../Components/Enum" as Enum
import "../../../Components/Text" as Text
import "../../../Components/TextField" as TextField

// The USB section: the port settings of the USB port.
ExpandedList.Actions {
    id: control

    required property var stack
    readonly property var defPort: model.defaultPort

    height: childrenRect.height + mainModel.collection.style.size.margin.bottomAfterEdit

    Enum.Param {
        id: ports

        model: control.defPort.ports
        stack: control.stack
    }

    Enum.Param {
        id: inputMode

        anchors.top: ports.bottom
        model: control.defPort.inputMode
        stack: control.stack
    }

    Enum.Param {
        id: outMsgs

        anchors.top: inputMode.bottom
        model: control.defPort.outMsgs
        stack: control.stack
    }

    Text.Param {
        id: outputMode

        anchors.top: outMsgs.bottom
        param: control.defPort.outputMode
    }

    TextField.Param {
        anchors.top: outputMode.bottom
        param: control.defPort.echoPort
    }
}
