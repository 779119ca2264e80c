import QtQuick
import "../../../Components" as Components
import "../../../Components/Button" as Button
import "../../../Components/Enum" as Enum
import "../../../Components/ExpandedList" as ExpandedList

// Output messages for a port: the port, the period and the set of messages,
// sent together with "Send" once a message is chosen.
ExpandedList.Actions {
    id: control

    required property var stack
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
        id: period

        anchors.top: port.bottom
        name: qsTr("Period, s")
        model: control.model.period
        stack: control.stack
    }

    Components.MessageSet {
        id: names

        readonly property bool empty: (control.model.names.selectedItems?.length ?? 0) === 0

        anchors.top: period.bottom
        model: control.model.names
        stack: control.stack
    }

    Button.Send {
        anchors.top: names.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !names.empty
        onClicked: control.model.send()
    }
}
