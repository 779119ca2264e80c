import QtQuick
import "../../../../Components/Columns.js" as Columns
import "../../../../Components/Text" as Text

// One TCP port; a port in use stands out.
Item {
    id: control

    required property string unparsed
    required property bool active
    // The line stands alone: its widest word whole, in the larger type of a port in use.
    readonly property real leastWidth: Columns.textLeast(line)

    width: ListView.view ? ListView.view.width : 0
    height: mainModel.collection.style.size.height.cell

    Text.Cell {
        id: line

        text: control.unparsed
        font.bold: control.active
        fontShift: control.active ? 1 : 0
    }
}
