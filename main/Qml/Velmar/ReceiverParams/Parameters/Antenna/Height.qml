import QtQuick
import "../../../../Components/TextField" as TextField

// The antenna height in metres, checked against the range the receiver takes.
Item {
    id: control

    required property var modelAntenna
    readonly property string rangeText: qsTr("Heigth must be in the range [%1..%2]")

    width: parent ? parent.width : 0
    implicitHeight: childrenRect.height

    TextField.Named {
        name: qsTr("Height, m")
        model: control.modelAntenna
        member: "height"
        rangeText: control.rangeText
        validator: DoubleValidator {
            bottom: 0.0
            top: 6.55
            decimals: 6
            locale: "en_US"
        }
    }
}
