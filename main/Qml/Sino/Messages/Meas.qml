pragma ComponentBehavior: Bound
import QtQuick
import "../../Components/Text" as Text

// The receiver's measurements: eighteen read-only rows, names and values as
// the model gives them.
Item {
    id: control

    required property var model
    readonly property var pos: model.position
    // Each row's measurement and the value's share of the row: the
    // positions, DOPs and speed take half, the others less.
    readonly property var rows: [[pos.lat, 0.5], [pos.lon, 0.5], [pos.hgt, 0.5], [pos.positionType, 0.5],
                                 [pos.solutionStatus, 0.5], [pos.latSigma, 0.3], [pos.lonSigma, 0.3],
                                 [pos.hgtSigma, 0.3], [pos.idBase, 0.3], [pos.diffAge, 0.3], [pos.solAge, 0.3],
                                 [pos.sv, 0.3], [pos.svSolution, 0.3], [model.velocity.sum, 0.5],
                                 [model.dop.gdop, 0.5], [model.dop.pdop, 0.5], [model.clock.time, 0.3],
                                 [model.clock.date, 0.3]]

    implicitHeight: column.height

    Column {
        id: column

        width: control.width

        Repeater {
            model: control.rows

            // The value takes its share of the row and the name the rest;
            // one whose words do not fit its share takes their room from the
            // other.
            delegate: Text.Param {
                required property var modelData

                param: modelData[0]
                widthValue: width * modelData[1]
            }
        }
    }
}
