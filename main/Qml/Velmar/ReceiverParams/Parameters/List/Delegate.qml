import QtQuick
import "../../../../Components/Text" as Text

// One line of a status list.
Item {
    id: control

    required property string info

    width: ListView.view ? ListView.view.width : 0
    height: mainModel.collection.style.size.height.cell

    Text.Cell {
        id: line

        text: control.info
    }
}
