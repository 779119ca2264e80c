import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Switch" as Switch

// Suspending the clients, and the port they use.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Switch.Param {
        id: suspend

        param: control.model.suspend
    }

    Enum.Param {
        anchors.top: suspend.bottom
        shareValue: 0.2
        model: control.model.port
        stack: control.stack
    }
}
