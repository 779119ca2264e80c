pragma ComponentBehavior: Bound
import QtQuick
import "../../../../Components" as Components
import "../../../../Components/Text" as Text
import "." as Profile

// The messages of the open profile, as tall as they are: the section list
// around it scrolls them. A port, a name, a trigger, a period or an offset is
// never cut short.
Components.Table {
    id: control

    readonly property var widths: columns.widths
    readonly property int heightCell: Math.round(mainModel.collection.style.size.height.cell)

    width: parent ? parent.width : 0
    height: implicitHeight
    fitsRows: true
    // The port stands 2 px in from the row's left edge.
    columns: Components.ColumnSet {
        rows: control.model
        columns: [{ role: "port", share: 0.16, titleFixed: true, beside: 2 },
                  { role: "name", share: 0.28, titleWhole: true },
                  { role: "trigger", share: 0.28, titleWhole: true },
                  { role: "period", share: 0.14, titleWhole: true },
                  { role: "offset", share: 0.14, titleWhole: true }]
    }

    header: Profile.Header {
        width: control.rowWidth
        widthTrigger: control.widths[2]
        widthPort: control.widths[0]
        widthName: control.widths[1]
        widthPeriod: control.widths[3]
    }

    delegate: Item {
        id: row

        required property string port
        required property string name
        required property string trigger
        required property string period
        required property string offset

        width: control.rowWidth
        height: control.heightCell

        Text.Name {
            id: port

            width: control.widths[0]
            text: row.port
        }

        Text.Cell {
            id: name

            anchors.left: port.right
            width: control.widths[1]
            text: row.name
        }

        Text.Cell {
            id: trigger

            anchors.left: name.right
            width: control.widths[2]
            text: row.trigger
        }

        Text.Cell {
            id: period

            anchors.left: trigger.right
            width: control.widths[3]
            text: row.period
        }

        Text.Cell {
            anchors.left: period.right
            anchors.right: parent.right
            text: row.offset
        }
    }
}
