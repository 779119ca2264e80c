import QtQuick
import "../../../TextField" as TextField
import "." as Row

// Minutes of a coordinate: the field writes what was typed, the model decides;
// a refused entry comes back as the stored value the model notifies again.
Item {
    id: control

    required property var coord

    implicitWidth: field.width + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    TextField.Accepted2 {
        id: field

        anchors.top: parent.top
        width: 30
        value: control.coord.minute
        validator: IntValidator {}

        onSetValue: control.coord.minute = text
    }

    Row.Sign {
        id: sign

        anchors.top: field.top
        anchors.topMargin: 6
        text: "'"
    }
}
