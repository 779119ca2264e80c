import QtQuick
import "Info" as Info

// The values of the picked point, as the model words them.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    implicitHeight: childrenRect.height

    Info.Line {
        id: lat

        name: qsTr("Latitude")
        value: control.model.lat
    }

    Info.Line {
        id: lon

        anchors.top: lat.bottom
        name: qsTr("Longitude")
        value: control.model.lon
    }

    Info.Line {
        id: hgt

        anchors.top: lon.bottom
        name: qsTr("Height, m")
        value: control.model.hgt
    }

    Info.Line {
        id: sol

        anchors.top: hgt.bottom
        name: qsTr("Solution")
        value: control.model.sol
    }

    Info.Line {
        id: time

        anchors.top: sol.bottom
        name: qsTr("Time (UTC)")
        value: control.model.time
    }
}
