import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The Bluetooth port's settings with the remote and current addresses.
Item {
    id: control

    required property var model
    required property var stack
    readonly property var defPort: model.defaultPort

    width: parent ? parent.width : 0
    height: childrenRect.height + mainModel.collection.style.size.margin.bottomAfterEdit

    Enum.Param {
        id: ports

        model: control.defPort.ports
        stack: control.stack
    }

    Enum.Param {
        id: inputMode

        anchors.top: ports.bottom
        model: control.defPort.inputMode
        stack: control.stack
    }

    Enum.Param {
        id: outMsgs

        anchors.top: inputMode.bottom
        model: control.defPort.outMsgs
        stack: control.stack
    }

    TextField.Param {
        id: remoteAddress

        anchors.top: outMsgs.bottom
        shareValue: 0.4
        valueMask: "NNNNNNNNNNNN"
        param: control.model.remoteAddress
    }

    Text.Param {
        id: currentAddress

        anchors.top: remoteAddress.bottom
        widthValue: width * 0.4
        param: control.model.currentAddress
    }

    Text.Param {
        id: currentRssi

        anchors.top: currentAddress.bottom
        param: control.model.currentRSSI
    }

    Text.Param {
        id: outputMode

        anchors.top: currentRssi.bottom
        param: control.defPort.outputMode
    }

    TextField.Param {
        anchors.top: outputMode.bottom
        param: control.defPort.echoPort
    }
}
