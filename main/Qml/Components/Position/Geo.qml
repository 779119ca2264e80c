import QtQuick
import "../TextField" as TextField
import "Geo" as Geo

Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Geo.Row {
        id: latitude

        name: qsTr("Latitude")
        coord: control.model.lat
        stack: control.stack
    }

    Geo.Row {
        id: longitude

        anchors.top: latitude.bottom
        name: qsTr("Longitude")
        coord: control.model.lon
        stack: control.stack
    }

    TextField.Param {
        id: altitude

        readonly property int decimals: 4

        anchors.top: longitude.bottom
        param: ({ "name": qsTr("Altitude, m"), "value": Number(control.model.alt).toFixed(decimals) })
        valueValidator: DoubleValidator {
            locale: "en_US"
            decimals: altitude.decimals
            bottom: -1000
            top: 10000
        }

        onCheckValid: text => {
            const number = Number(text)
            if (text.trim() === "" || isNaN(number))
                return
            const range = valueValidator
            if (number < range.bottom || number > range.top) {
                mainModel.error(qsTr("Altitude must be in the range [%1..%2]").arg(range.bottom).arg(range.top))
                outOfBounds()
            }
        }

        onValid: {
            control.model.alt = param.value
            // The model may refuse the text and keep its altitude: show what it holds.
            outOfBounds()
        }
    }
}
