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
