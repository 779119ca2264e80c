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
        // The style's subtitle colour, or the primary one where that would not
        // show on a light background.
        color: Qt.color(modelStyle.color.general.tertiary).hslLightness > 0.6 ? modelStyle.color.general.primary
                                                                             : modelStyle.color.general.tertiary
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
