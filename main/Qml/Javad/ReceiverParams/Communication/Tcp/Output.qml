import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text

// The TCP output ports, closing the TCP section.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height + mainModel.collection.style.size.margin.bottomInsideGroup

    Text.Subtitle {
        id: subtitle

        text: qsTr("Output")
    }

    Enum.Param {
        id: ports

        anchors.top: subtitle.bottom
        model: control.model.ports
        stack: control.stack
    }

    Enum.Param {
        anchors.top: ports.bottom
        model: control.model.outMsgs
        stack: control.stack
    }
}
