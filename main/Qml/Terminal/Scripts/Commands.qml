pragma ComponentBehavior: Bound
import QtQuick
import "../../Components/Text" as Text
import QtQuick.Controls as Ctrls
import "../../Components" as Components

// The commands of the current script, each shown whole.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    clip: true

    delegate: Item {
        id: row

        required property string name

        width: ListView.view.width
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
