import QtQuick
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The elevation cut-off of the raw data; the model checks what is typed.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("Common")
    }

    TextField.Param {
        anchors.top: subtitle.bottom
        param: ({ "name": qsTr("Elevation cut-off, %1").arg("\u00B0"), "value": control.model.elevationMask.value })

        onValid: control.model.elevationMask.value = param.value
    }
}
