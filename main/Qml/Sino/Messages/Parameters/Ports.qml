import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "Ports" as Ports

// The receiver's ports with their Rx, Tx and response choices, and the switch
// that lets one choice serve both modes.
ExpandedList.Actions {
    id: control

    required property var stack
    readonly property var modelSize: mainModel.collection.style.size

    height: childrenRect.height + 3 * modelSize.margin.bottomInsideGroup

    Ports.List {
        id: list

        anchors.top: parent.top
        model: control.model
        stack: control.stack
    }

    Ports.SingleSelection {
        anchors.top: list.bottom
        anchors.topMargin: 2
        width: control.width
        height: control.modelSize.height.cell
        model: control.model
    }
}
