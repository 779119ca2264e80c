import QtQuick
import "../../Components/Text" as Text

// The receiver's measurements: eighteen read-only rows, names and values as
// the model gives them.
Item {
    id: control

    required property var model
    readonly property var pos: model.position

    implicitHeight: rows.height

    Column {
        id: rows

        width: control.width

        Text.Param_eq { param: control.pos.lat }
        Text.Param_eq { param: control.pos.lon }
        Text.Param_eq { param: control.pos.hgt }
        Text.Param_eq { param: control.pos.positionType }
        Text.Param_eq { param: control.pos.solutionStatus }
        Text.Param { param: control.pos.latSigma }
        Text.Param { param: control.pos.lonSigma }
        Text.Param { param: control.pos.hgtSigma }
        Text.Param { param: control.pos.idBase }
        Text.Param { param: control.pos.diffAge }
        Text.Param { param: control.pos.solAge }
        Text.Param { param: control.pos.sv }
        Text.Param { param: control.pos.svSolution }
        Text.Param_eq { param: control.model.velocity.sum }
        Text.Param_eq { param: control.model.dop.gdop }
        Text.Param_eq { param: control.model.dop.pdop }
        Text.Param { param: control.model.clock.time }
        Text.Param { param: control.model.clock.date }
    }
}
