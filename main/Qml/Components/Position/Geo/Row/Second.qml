import QtQuick
import main as App
import "../../../Least.js" as Least
import "../../../TextField" as TextField
import "." as Row

// Seconds of a coordinate, shown with a fixed number of decimals.
Item {
    id: control

    required property var coord
    readonly property int decimals: 6
    // The width its row leaves it: the field is 90 px wide where that is
    // there, narrower where the row's label needs the room, never narrower
    // than its text.
    property real room: 90 + 2 + sign.width

    function shown() {
        return Number(coord.second).toFixed(decimals)
    }

    // The narrowest it gets: its field as wide as its text.
    readonly property real widthLeast: App.TextMeasure.whole(field.font, shown()) + field.leftPadding + field.rightPadding
                                       + 2 + sign.width

    implicitWidth: field.width + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    TextField.Accepted2 {
        id: field

        anchors.top: parent.top
        width: Least.yielding(90, control.room - 2 - sign.width,
                              App.TextMeasure.whole(font, control.shown()) + leftPadding + rightPadding)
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
