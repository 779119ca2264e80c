import QtQuick
import "../../../../Components/TextField" as TextField

// The setup identifier, 0 to 255.
Item {
    id: control

    required property var modelAntenna
    readonly property string rangeText: qsTr("Setup ID must be in the range [%1..%2]")

    width: parent ? parent.width : 0
    implicitHeight: childrenRect.height

    TextField.Named {
        name: qsTr("Setup ID")
        model: control.modelAntenna
        member: "setupId"
        rangeText: control.rangeText
        validator: IntValidator {
            bottom: 0
            top: 255
        }
    }
}
