import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text

// The ports of the receiver's TCP client.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("Client")
    }

    Enum.Param {
        id: ports

        anchors.top: subtitle.bottom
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
