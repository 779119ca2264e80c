import QtQuick
import "../../../../../Components/TextField" as TextField
import "Geo" as Geo

// A point as latitude, longitude and altitude.
Item {
    id: control

    required property var geo
    required property var stack

    // Both rows' labels stand whole, their fields in one column.
    readonly property real widthName: Math.max(latitude.nameRoom, longitude.nameRoom)

    width: parent ? parent.width : 0
    height: childrenRect.height

    IntValidator {
        id: latitudeDegrees

        bottom: -90
        top: 90
    }

    IntValidator {
        id: longitudeDegrees

        bottom: -180
        top: 180
    }

    Geo.Row {
        id: latitude

        name: qsTr("Latitude")
        coord: control.geo.lat
        stack: control.stack
        degreeValidator: latitudeDegrees
        widthName: control.widthName
    }

    Geo.Row {
        id: longitude

        anchors.top: latitude.bottom
        name: qsTr("Longitude")
        coord: control.geo.lon
        stack: control.stack
        degreeValidator: longitudeDegrees
        widthName: control.widthName
    }

    TextField.Param {
        anchors.top: longitude.bottom
        param: ({ "name": qsTr("Altitude"), "value": control.geo.alt ?? "" })

        onValid: control.geo.alt = param.value
    }
}
