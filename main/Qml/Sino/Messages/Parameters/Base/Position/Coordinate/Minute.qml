import QtQuick
import "." as Coordinate

// The minutes of a coordinate, handed up as the degrees are.
Item {
    id: control

    required property string param

    implicitWidth: field.width + sign.width + 4
    height: parent ? parent.height : 0

    Coordinate.Field {
        id: field

        width: 26
        height: control.height
        param: control.param
        inputMask: "00"

        onHandedUp: text => control.param = text
    }

    Coordinate.Sign {
        id: sign

        anchors.left: field.right
        anchors.top: field.top
        text: "'"
    }
}
