import QtQuick
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text

// The external supply: switched on or off, and its voltage.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: qsTr("External")
    }

    Switch.Param {
        id: power

        anchors.top: title.bottom
        param: control.model.power
    }

    Text.Param {
        anchors.top: power.bottom
        param: control.model.voltage
    }
}
