import QtQuick
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The base antenna: its name, setup and serial number.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: qsTr("Antenna")
        // The style's subtitle colour, or the primary one where that would not
        // show on a light background.
        color: Qt.color(modelStyle.color.general.tertiary).hslLightness > 0.6 ? modelStyle.color.general.primary
                                                                             : modelStyle.color.general.tertiary
    }

    TextField.Param {
        id: id

        anchors.top: title.bottom
        widthValue: width * 0.5
        param: control.model.id
    }

    TextField.Param {
        id: setup

        anchors.top: id.bottom
        widthValue: width * 0.2
        param: control.model.setupId
    }

    TextField.Param {
        id: sn

        anchors.top: setup.bottom
        param: control.model.sn
    }
}
