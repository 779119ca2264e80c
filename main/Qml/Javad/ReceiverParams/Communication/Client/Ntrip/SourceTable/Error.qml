pragma ComponentBehavior: Bound
import QtQuick
import "../../../../../../Components/Text" as Text
import QtQuick.Controls as Ctrls
import "../../../../../../Components" as Components

// Why the caster's source table could not be had, one text a row: the rows
// of a Components.Table, which gives them the width of the widest reason. The
// scroll indicator keeps a gutter of its own beside the rows.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {
        id: indicator
    }

    // The indicator stands in the list, beside the rows: the table leaves it
    // its room in its least width.
    readonly property bool indicatorInside: true
    // The width a row takes.
    readonly property real rowWidth: width - indicator.gutter

    clip: true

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
