import QtQuick
import "../../../../../../../Components/Position/Geo/Row" as Row
import "../../../../../../../Components/TextField" as TextField

// Whole degrees within the row's range; the model takes a sign for the
// other hemisphere.
Item {
    id: control

    required property var coord
    required property var degreeValidator

    implicitWidth: field.width + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    TextField.Accepted {
        id: field

        anchors.top: parent.top
        anchors.right: sign.left
        anchors.rightMargin: 2
        width: 36
        value: String(control.coord.degree ?? "")
        validator: control.degreeValidator

        onSetValue: control.coord.degree = text
    }

    Row.Sign {
        id: sign

        anchors.top: field.top
        anchors.topMargin: 6
        text: "\u00B0"
    }
}
