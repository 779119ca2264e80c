import QtQuick
import "../../../Components/ExpandedList" as ExpandedList
import "SerialPort" as SerialPort

// The serial-port section: the port's choices, its line parameters, then its
// output rows.
ExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    SerialPort.Common {
        id: common

        model: control.model.defaultPort
        stack: control.stack
    }

    SerialPort.Com {
        id: line

        anchors.top: common.bottom
        anchors.topMargin: 12
        model: control.model
        stack: control.stack
    }

    SerialPort.Output {
        anchors.top: line.bottom
        anchors.topMargin: 12
        model: control.model.defaultPort
    }
}
