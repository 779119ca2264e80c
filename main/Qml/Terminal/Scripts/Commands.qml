pragma ComponentBehavior: Bound
import QtQuick
import "../../Components/Text" as Text
import "../../Components" as Components

// The commands of the current script, each shown whole.
Components.ScrollList {
    id: control

    delegate: Item {
        id: row

        required property string name

        width: control.rowWidth
        height: text.height

        Text.Cell {
            id: text

            anchors.verticalCenter: undefined
            height: undefined
            maximumLineCount: undefined
            text: row.name
        }
    }
}
