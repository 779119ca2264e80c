import QtQuick
import "../../../../../Components/TextField" as TextField

// A point as Cartesian X, Y and Z. The typed text goes to the model, which
// converts and checks it and shows its own form back.
Item {
    id: control

    required property var xyz

    width: parent ? parent.width : 0
    height: childrenRect.height

    TextField.Param {
        id: x

        param: ({ "name": qsTr("X"), "value": control.xyz.x ?? "" })

        onValid: control.xyz.x = param.value
    }

    TextField.Param {
        id: y

        anchors.top: x.bottom
        param: ({ "name": qsTr("Y"), "value": control.xyz.y ?? "" })

        onValid: control.xyz.y = param.value
    }

    TextField.Param {
        anchors.top: y.bottom
        param: ({ "name": qsTr("Z"), "value": control.xyz.z ?? "" })

        onValid: control.xyz.z = param.value
    }
}
