pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "." as Parameters
import "List" as List

// The receiver's serial ports as it reports them; nothing here is set.
ExpandedList.Actions {
    id: control

    height: childrenRect.height

    Parameters.List {
        title: qsTr("Ports")
        model: control.model.ports
        delegate: List.Delegate {}
    }
}
