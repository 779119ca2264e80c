import QtQuick
import "../../../../../Components/Columns.js" as Columns
import "../../../../../Components/TextField" as TextField
import "Geo" as Geo

// A point as latitude, longitude and altitude.
Item {
    id: control

    required property var geo
    required property var stack

    // Both rows' labels stand whole, their fields in one column: the room of
    // the wider label with its margins. Read through the metrics' height,
    // which follows the font: the calls alone would not.
    readonly property real widthName: metrics.height > 0 ? Math.max(Columns.widestWord(metrics, latitude.name),
                                                                    Columns.widestWord(metrics, longitude.name)) + 4 : 0

    width: parent ? parent.width : 0
    height: childrenRect.height

    FontMetrics {
        id: metrics

        font: Qt.font({ family: Qt.application.font.family, pointSize: mainModel.collection.style.size.text.label })
    }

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
