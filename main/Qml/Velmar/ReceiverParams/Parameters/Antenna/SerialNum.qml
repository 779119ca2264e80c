import QtQuick
import "../../../../Components/TextField" as TextField

// The antenna serial number: any text; the model checks what the receiver can take.
Item {
    id: control

    required property var modelAntenna

    width: parent ? parent.width : 0
    implicitHeight: childrenRect.height

    TextField.Named {
        name: qsTr("Serial Number")
        model: control.modelAntenna
        member: "serialNum"
    }
}
