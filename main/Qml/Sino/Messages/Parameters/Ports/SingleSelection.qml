import QtQuick
import "../../../../Components" as Components
import "../../../../Components/Text" as Text

// One choice for both the Rx and the Tx mode of a port, or one each.
Item {
    id: control

    required property var model

    Components.Switch {
        id: switch_

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: control.model.singleSelection

        onCheckedChanged: {
            if (checked !== control.model.singleSelection)
                control.model.singleSelection = checked
        }
    }

    Text.Name {
        id: label

        anchors.right: switch_.left
        anchors.verticalCenter: switch_.verticalCenter
        text: qsTr("Single selection for both Rx/Tx modes")
    }
}
