import QtQuick
import "../../../../../../Components/Least.js" as Least
import "." as Coordinate

// The seconds of a coordinate to the thousandth, handed up as the degrees are.
// A reported value with more places is shown cut to the mask and kept whole
// in the model.
Item {
    id: control

    required property string param

    width: field.width + sign.width
    height: parent ? parent.height : 0

    Coordinate.Field {
        id: field

        // A fifth of the coordinate's row, never narrower than its text.
        width: Least.fraction(field, 0.2, control)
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
