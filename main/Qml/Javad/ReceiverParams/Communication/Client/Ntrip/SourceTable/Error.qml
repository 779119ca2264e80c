pragma ComponentBehavior: Bound
import QtQuick
import "../../../../../../Components/Text" as Text
import "../../../../../../Components" as Components

// Why the caster's source table could not be had, one text a row: a table
// whose column, where it is given one, is as wide as the widest reason. The
// scroll indicator keeps a gutter of its own beside the rows.
Components.Table {
    id: control



    delegate: Item {
        id: row

        required property string name

        width: control.rowWidth
        height: 30

        Text.Cell {
            anchors.fill: parent
            anchors.verticalCenter: undefined
            horizontalAlignment: Qt.AlignLeft
            text: row.name
        }
    }
}
