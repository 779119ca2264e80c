import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text

// The batteries: which of them charges, their currents and voltages.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: qsTr("Battery")
    }

    Enum.Param {
        id: chargingMode

        anchors.top: title.bottom
        model: control.model.chargingMode
        stack: control.stack
    }

    Text.Param {
        id: dcA

        anchors.top: chargingMode.bottom
        param: control.model.dcA
    }

    Text.Param {
        id: dcB

        anchors.top: dcA.bottom
        param: control.model.dcB
    }

    Text.Param {
        id: voltageA

        anchors.top: dcB.bottom
        param: control.model.voltageA
    }

    Text.Param {
        anchors.top: voltageA.bottom
        param: control.model.voltageB
    }
}
