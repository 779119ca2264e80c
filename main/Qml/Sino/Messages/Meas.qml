pragma ComponentBehavior: Bound
import QtQuick
import "../../Components/Columns.js" as Columns
import "../../Components/Text" as Text

// The receiver's measurements: eighteen read-only rows, names and values as
// the model gives them.
Item {
    id: control

    required property var model
    readonly property var pos: model.position
    readonly property FontMetrics metrics: FontMetrics {
        font.family: Qt.application.font.family
        font.pointSize: mainModel.collection.style.size.text.label
    }
    // A name and its value keep a space and their margins apart.
    readonly property real gap: Math.ceil(metrics.advanceWidth(" ")) + 2
    // Each row's measurement and the value's share of the row: the
    // positions, DOPs and speed take half, the others less.
    readonly property var rows: [[pos.lat, 0.5], [pos.lon, 0.5], [pos.hgt, 0.5], [pos.positionType, 0.5],
                                 [pos.solutionStatus, 0.5], [pos.latSigma, 0.3], [pos.lonSigma, 0.3],
                                 [pos.hgtSigma, 0.3], [pos.idBase, 0.3], [pos.diffAge, 0.3], [pos.solAge, 0.3],
                                 [pos.sv, 0.3], [pos.svSolution, 0.3], [model.velocity.sum, 0.5],
                                 [model.dop.gdop, 0.5], [model.dop.pdop, 0.5], [model.clock.time, 0.3],
                                 [model.clock.date, 0.3]]
    // The least width that shows every name and value whole.
    readonly property real leastWidth: Math.max(...rows.map(r => least(r[0].name) + least(r[0].value)))

    function least(text) {
        return Columns.widestWord(metrics, text ?? "") + gap
    }

    implicitHeight: column.height

    Column {
        id: column

        width: control.width

        // A name or a value is never broken inside a word nor cut short:
        // where its share is too narrow for its widest word, it takes that
        // much and the other the rest.
        Repeater {
            model: control.rows

            delegate: Text.Param {
                required property var modelData
                readonly property real share: modelData[1]

                param: modelData[0]
                widthValue: Columns.share(width, [1 - share, share],
                                          [control.least(param.name), control.least(param.value)], true)[1]
            }
        }
    }
}
