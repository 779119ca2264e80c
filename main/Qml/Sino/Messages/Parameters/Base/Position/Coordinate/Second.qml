import QtQuick
import "." as Coordinate

// The seconds of a coordinate to the thousandth, handed up as the degrees are.
// A reported value with more places is shown cut to the mask and kept whole
// in the model.
Item {
    id: control

    required property string param
    // What the seconds take beside the field's share of the row.
    readonly property real signWidth: sign.width

    width: field.width + sign.width
    height: parent ? parent.height : 0

    Coordinate.Field {
        id: field

        width: (control.parent ? control.parent.width : 0) * 0.2
        height: control.height
        param: control.param
        inputMask: "00.000"

        onHandedUp: text => control.param = text
    }

    Coordinate.Sign {
        id: sign

        anchors.left: field.right
        anchors.top: field.top
        text: "\""
    }
}
