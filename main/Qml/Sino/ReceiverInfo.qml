import QtQuick
import "../Components/Text" as Text

// The connected Sino receiver's information rows on the Connect page.
Item {
    id: control

    required property var model

    height: childrenRect.height

    Text.Param_eq {
        id: type

        anchors.top: parent.top
        param: control.model.type
    }

    Text.Param_eq {
        id: model_

        anchors.top: type.bottom
        param: control.model.model
    }

    Text.Param_eq {
        id: serial

        anchors.top: model_.bottom
        param: control.model.serial
    }

    Text.Param_eq {
        id: hardware

        anchors.top: serial.bottom
        param: control.model.hardware
    }

    Text.Param_eq {
        id: software

        anchors.top: hardware.bottom
        param: control.model.software
    }

    Text.Param_eq {
        anchors.top: software.bottom
        param: control.model.boot
    }
}
