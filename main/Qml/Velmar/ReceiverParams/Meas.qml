import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text
import "Meas" as Meas

// The live position, its quality and the receiver's sensors, row under row.
Item {
    id: control

    required property int page
    required property var model
    readonly property var pos: model.position
    readonly property var rms: model.rms
    readonly property var dop: model.dop
    readonly property var vel: model.velocity
    readonly property var clock: model.clock

    height: childrenRect.height

    Text.Param {
        id: lat

        anchors.top: parent.top
        widthValue: width * 0.6
        param: control.pos.lat
    }

    Text.Param {
        id: lon

        anchors.top: lat.bottom
        widthValue: width * 0.6
        param: control.pos.lon
    }

    Text.Param_eq {
        id: hgt

        anchors.top: lon.bottom
        param: control.pos.height
    }

    Text.Param_eq {
        id: sol

        anchors.top: hgt.bottom
        param: control.pos.solution
    }

    Text.Param_eq {
        id: rms_

        anchors.top: sol.bottom
        param: control.rms.rms
    }

    Text.Param_eq {
        id: pdop

        anchors.top: rms_.bottom
        param: control.dop.pdop
    }

    Text.Param_eq {
        id: hdop

        anchors.top: pdop.bottom
        param: control.dop.hdop
    }

    Text.Param_eq {
        id: sats

        anchors.top: hdop.bottom
        widthValue: width * 0.2
        param: control.dop.sats
    }

    Text.Param {
        id: age

        anchors.top: sats.bottom
        widthValue: width * 0.3
        param: control.pos.age
    }

    Text.Param_eq {
        id: rfId

        anchors.top: age.bottom
        param: control.pos.refId
    }

    Text.Param_eq {
        id: az

        anchors.top: rfId.bottom
        param: control.vel.azimuth
    }

    Text.Param_eq {
        id: vel

        anchors.top: az.bottom
        param: control.vel.velocity
    }

    Meas.Sensors {
        id: sns

        anchors.top: vel.bottom
        modelMeas: control.model
    }

    Text.Param_eq {
        id: time

        anchors.top: sns.bottom
        param: control.clock.time
    }

    Text.Param_eq {
        anchors.top: time.bottom
        param: control.clock.date
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }

    Component.onDestruction: control.model.clear()
}
