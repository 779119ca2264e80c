import QtQuick
import "../../Components/Enum" as Enum
import "../../Components/ExpandedList" as ExpandedList

// Where the modem's received data goes and where the data it transmits comes from.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Enum.Param {
        id: rx

        anchors.top: parent.top
        model: control.model.rx
        stack: control.stack
    }

    Enum.Param {
        id: tx

        anchors.top: rx.bottom
        model: control.model.tx
        stack: control.stack
    }
}
