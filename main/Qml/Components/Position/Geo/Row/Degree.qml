import QtQuick
import "../../../TextField" as TextField
import "." as Row

// Degrees of a coordinate: the field writes what was typed, the model decides;
// a refused entry comes back as the stored value the model notifies again.
Item {
    id: control

    required property var coord

    implicitWidth: field.width + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    TextField.Accepted2 {
        id: field

        anchors.top: parent.top
        width: 36
        value: control.coord.degree
        validator: IntValidator {}

        onSetValue: control.coord.degree = text
    }

    Row.Sign {
        id: sign

        anchors.top: field.top
        anchors.topMargin: 6
        text: "\u00B0"
    }
}
