import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text

// The receiver's position solution, row under row: position, solution,
// accuracy, velocity, dilution of precision, time and date.
Item {
    id: control

    required property int page
    required property var model
    readonly property var pos: model.position
    readonly property var rms: model.rms
    readonly property var dop: model.dop

    height: childrenRect.height

    Text.Param_eq {
        id: latitude

        anchors.top: parent.top
        param: control.pos.latitude
    }

    Text.Param_eq {
        id: longitude

        anchors.top: latitude.bottom
        param: control.pos.longitude
    }

    Text.Param_eq {
        id: altitude

        anchors.top: longitude.bottom
        param: control.pos.altitude
    }

    Text.Param_eq {
        id: solution

        anchors.top: altitude.bottom
        param: control.pos.solution
    }

    Text.Param {
        id: hrms

        anchors.top: solution.bottom
        param: control.rms.hrms
    }

    Text.Param {
        id: vrms

        anchors.top: hrms.bottom
        param: control.rms.vrms
    }

    Text.Param {
        id: velocity

        anchors.top: vrms.bottom
        param: control.model.velocity.value
    }

    Text.Param_eq {
        id: pdop

        anchors.top: velocity.bottom
        param: control.dop.pdop
    }

    Text.Param_eq {
        id: hdop

        anchors.top: pdop.bottom
        param: control.dop.hdop
    }

    Text.Param_eq {
        id: vdop

        anchors.top: hdop.bottom
        param: control.dop.vdop
    }

    Text.Param_eq {
        id: time

        anchors.top: vdop.bottom
        param: control.model.time.value
    }

    Text.Param_eq {
        anchors.top: time.bottom
        param: control.model.date.value
    }

    Components.PageAction {
        page: control.page
        model: control.model
    }
}
