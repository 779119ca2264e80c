import QtQuick
import "../../../Components" as Components
import "../../../Components/Button" as Button
import "../../../Components/Enum" as Enum
import "../../../Components/ExpandedList" as ExpandedList

// The messages to turn on: port, type, trigger, period, offset and the chosen
// messages, sent to the receiver together.
ExpandedList.Actions {
    id: control

    required property var stack
    required property var modelMessages
    readonly property var lastChild: visibleChildren.length > 0 ? visibleChildren[visibleChildren.length - 1] : null

    height: lastChild ? lastChild.y + lastChild.height : 0

    Enum.Param {
        id: port

        anchors.top: parent.top
        name: qsTr("Port")
        model: control.model.port
        stack: control.stack
    }

    Enum.Param {
        id: type

        anchors.top: port.bottom
        name: qsTr("Type")
        model: control.model.type
        stack: control.stack
    }

    Enum.Param {
        id: trigger

        anchors.top: type.bottom
        name: qsTr("Trigger")
        model: control.model.trigger
        stack: control.stack
    }

    Enum.Param {
        id: period

        anchors.top: trigger.bottom
        name: qsTr("Period, s")
        model: control.model.period
        stack: control.stack
    }

    Enum.Param {
        id: offset

        anchors.top: period.bottom
        name: qsTr("Offset, s")
        model: control.model.offset
        stack: control.stack
    }

    Components.MessageSet {
        id: messageSet

        property bool empty: model.selectedItems.length == 0

        anchors.top: offset.bottom
        model: control.model.names
        stack: control.stack
    }

    Button.Send {
        anchors.top: messageSet.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !messageSet.empty

        onClicked: control.modelMessages.send()
    }
}
