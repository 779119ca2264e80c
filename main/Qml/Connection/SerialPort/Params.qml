import QtQuick
import "../../Components" as Components

// The five line settings of the port.
Item {
    id: control

    required property int page
    required property var model
    required property var stack

    height: childrenRect.height

    Param {
        id: baudRate

        anchors.top: parent.top
        model: control.model.baudRate
        stack: control.stack
    }

    Param {
        id: dataBits

        anchors.top: baudRate.bottom
        model: control.model.dataBits
        stack: control.stack
    }

    Param {
        id: parity

        anchors.top: dataBits.bottom
        model: control.model.parity
        stack: control.stack
    }

    Param {
        id: stopBits

        anchors.top: parity.bottom
        model: control.model.stopBits
        stack: control.stack
    }

    Param {
        id: flowControl

        anchors.top: stopBits.bottom
        model: control.model.flowControl
        stack: control.stack
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
