import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text

// The line parameters of the serial port.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Enum.Param {
        id: baudRate

        model: control.model.baudRate
        stack: control.stack
    }

    Switch.Param {
        id: rtsCts

        anchors.top: baudRate.bottom
        param: control.model.rtsCts
    }

    Switch.Param {
        id: rts

        anchors.top: rtsCts.bottom
        param: control.model.rts
    }

    Text.Param {
        id: cts

        anchors.top: rts.bottom
        param: control.model.cts
    }

    Enum.Param {
        id: dataBits

        anchors.top: cts.bottom
        shareValue: 0.4
        model: control.model.dataBits
        stack: control.stack
    }

    Enum.Param {
        id: stopBits

        anchors.top: dataBits.bottom
        shareValue: 0.4
        model: control.model.stopBits
        stack: control.stack
    }

    Enum.Param {
        anchors.top: stopBits.bottom
        shareValue: 0.4
        model: control.model.parity
        stack: control.stack
    }
}
