pragma ComponentBehavior: Bound

import QtQuick
import "../Components/Text" as Text
import "." as VelmarModem

// What the modem reports about itself, with its ADC readings below.
Item {
    id: control

    required property var model
    readonly property var info: model.info

    height: childrenRect.height

    Text.Param {
        id: id_

        anchors.top: parent.top
        param: control.info.id
    }

    Text.Param {
        id: model_

        anchors.top: id_.bottom
        param: control.info.model
    }

    Text.Param {
        id: serialNum

        anchors.top: model_.bottom
        param: control.info.serialNum
    }

    Text.Param {
        id: verFw

        anchors.top: serialNum.bottom
        param: control.info.verFw
    }

    Text.Param {
        id: verBl

        anchors.top: verFw.bottom
        param: control.info.verBl
    }

    Text.Param {
        id: verRf

        anchors.top: verBl.bottom
        param: control.info.verRf
    }

    Text.Param {
        id: cpuNum

        anchors.top: verRf.bottom
        param: control.info.cpuNum
    }

    Text.Param {
        id: thempDig

        anchors.top: cpuNum.bottom
        param: control.info.thempDig
    }

    Text.Param {
        id: thempRf

        anchors.top: thempDig.bottom
        param: control.info.thempRf
    }

    VelmarModem.Adc {
        anchors.top: thempRf.bottom
        width: control.width
        model: control.model.adc
    }
}
