import QtQuick
import "." as Coordinate

// The degrees of a coordinate: each edit of the operator's sets `param` to
// the field's whole text.
Item {
    id: control

    required property string param
    required property string inputMask

    implicitWidth: field.width + sign.width + 4
    height: parent ? parent.height : 0

    Coordinate.Field {
        id: field

        width: 30
        height: control.height
        param: control.param
        inputMask: control.inputMask

        onHandedUp: text => control.param = text
    }

    Coordinate.Sign {
        id: sign

        anchors.left: field.right
        anchors.top: field.top
        text: "\u00B0"
    }
}
