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
        // The style's subtitle colour, or the primary one where that would not
        // show on a light background.
        color: Qt.color(modelStyle.color.general.tertiary).hslLightness > 0.6 ? modelStyle.color.general.primary
                                                                             : modelStyle.color.general.tertiary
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
