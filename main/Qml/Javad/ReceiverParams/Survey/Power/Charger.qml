import QtQuick
import "../../../../Components/Text" as Text

// The charger's current and voltage.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: qsTr("Charger")
    }

    Text.Param {
        id: dc

        anchors.top: title.bottom
        widthValue: width * 0.2
        param: control.model.dc
    }

    Text.Param {
        anchors.top: dc.bottom
        widthValue: width * 0.2
        param: control.model.voltage
    }
}
