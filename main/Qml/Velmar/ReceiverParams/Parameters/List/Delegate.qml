import QtQuick
import "../../../../Components/Columns.js" as Columns
import "../../../../Components/Text" as Text

// One line of a status list.
Item {
    id: control

    required property string info
    // The line stands alone: its widest word whole.
    readonly property real leastWidth: Columns.textLeast(line)

    width: ListView.view ? ListView.view.width : 0
    height: mainModel.collection.style.size.height.cell

    Text.Cell {
        id: line

        text: control.info
    }
}
