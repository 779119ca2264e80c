import QtQuick
import "../../../../Components/Text" as Text

// One TCP port; a port in use stands out.
Item {
    id: control

    required property string unparsed
    required property bool active

    width: ListView.view ? ListView.view.width : 0
    height: mainModel.collection.style.size.height.cell

    Text.Cell {
        id: line

        text: control.unparsed
        font.bold: control.active
        fontShift: control.active ? 1 : 0
    }
}
