pragma ComponentBehavior: Bound
import QtQuick
import "../../Components" as Components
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

            delegate: Text.Param {
                id: row

                required property var modelData
                readonly property real leastWidth: columns.leastWidth

                param: modelData[0]
                widthValue: columns.widths[1]

                // The name and the value, each in from its edge of the row;
                // the value takes its share of the row and the name the rest.
                // Either may wrap between its words, and one whose widest
                // word is too wide for its share takes that word's room from
                // the other. Each keeps 4 px beside it, as the row does.
                Components.ColumnSet {
                    id: columns

                    width: row.width
                    spacing: 2 * 4
                    columns: [{ rest: true, wraps: true, values: [row.param.name ?? ""] },
                              { share: row.modelData[1], wraps: true, values: [row.param.value ?? ""] }]
                }
            }
        }
    }
}
