import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text

// How the rover computes its position.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: qsTr("Positioning")
        // The style's subtitle colour, or the primary one where that would not
        // show on a light background.
        color: Qt.color(modelStyle.color.general.tertiary).hslLightness > 0.6 ? modelStyle.color.general.primary
                                                                             : modelStyle.color.general.tertiary
    }

    Enum.Param {
        id: compMode

        anchors.top: title.bottom
        model: control.model.compMode
        stack: control.stack
    }
}
