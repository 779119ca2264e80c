import QtQuick
import "../../../TextField" as TextField
import "." as Row

// Seconds of a coordinate, shown with a fixed number of decimals.
Item {
    id: control

    required property var coord
    readonly property int decimals: 6

    function shown() {
        return Number(coord.second).toFixed(decimals)
    }

    implicitWidth: field.width + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    TextField.Accepted2 {
        id: field

        anchors.top: parent.top
        width: 90
        value: control.shown()
        validator: DoubleValidator {
            locale: "en_US"
            decimals: control.decimals
        }

        onSetValue: control.coord.second = text
    }

    Row.Sign {
        id: sign

        anchors.top: field.top
        anchors.topMargin: 6
        text: "\""
    }
}
