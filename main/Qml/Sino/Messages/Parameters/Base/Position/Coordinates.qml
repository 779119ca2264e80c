import QtQuick
import "." as Position

// Latitude, longitude and height of the base position, one row each.
Item {
    id: control

    required property var model
    required property var stack

    height: mainModel.collection.style.size.height.cell * 3 + 6

    Coordinate {
        id: latitude

        anchors.top: parent.top
        name: qsTr("Latitude")
        model: control.model.latitude
        stack: control.stack
        inputMaskDegree: "00"
    }

    Coordinate {
        id: longitude

        anchors.top: latitude.bottom
        name: qsTr("Longitude")
        model: control.model.longitude
        stack: control.stack
        inputMaskDegree: "000"
    }

    Position.Height {
        id: height_

        anchors.top: longitude.bottom
        model: control.model
    }
}
