pragma ComponentBehavior: Bound
import QtQuick
import "../../../../../../Components/Text" as Text
import QtQuick.Controls as Ctrls
import "../../../../../../Components" as Components

// Why the caster's source table could not be had, one text a row.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    clip: true

    delegate: Item {
        id: row

        required property string name

        width: ListView.view.width
        height: 30

        Text.Cell {
            anchors.fill: parent
            anchors.verticalCenter: undefined
            horizontalAlignment: Qt.AlignLeft
            text: row.name
        }
    }
}
