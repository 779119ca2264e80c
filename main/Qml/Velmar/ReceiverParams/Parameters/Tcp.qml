pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "." as Parameters
import "Tcp" as Tcp

// The receiver's TCP ports as it reports them; those in use stand out.
ExpandedList.Actions {
    id: control

    height: childrenRect.height

    Parameters.List {
        title: qsTr("Ports")
        model: control.model.ports
        delegate: Tcp.Delegate {}
    }
}
