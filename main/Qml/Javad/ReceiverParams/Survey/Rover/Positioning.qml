import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text

// How the rover computes its position.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: qsTr("Positioning")
    }

    Enum.Param {
        id: compMode

        anchors.top: title.bottom
        model: control.model.compMode
        stack: control.stack
    }
}
