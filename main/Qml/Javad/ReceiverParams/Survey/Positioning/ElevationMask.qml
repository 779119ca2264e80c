import QtQuick
import "../../../../Components/Text" as Text
import "ElevationMask" as ElevationMask

// The elevation masks for the position computation and for tracking.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: qsTr("Elevation Mask")
        // The style's subtitle colour, or the primary one where that would not
        // show on a light background.
        color: Qt.color(modelStyle.color.general.tertiary).hslLightness > 0.6 ? modelStyle.color.general.primary
                                                                             : modelStyle.color.general.tertiary
    }

    ElevationMask.Param {
        id: compPos

        anchors.top: title.bottom
        param: control.model.compPos
    }

    ElevationMask.Param {
        anchors.top: compPos.bottom
        param: control.model.lockSats
    }
}
