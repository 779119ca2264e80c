import QtQuick
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// Averaging of the reference position: on or off, and over how long.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height + mainModel.collection.style.size.margin.bottomAfterEdit

    Text.Subtitle {
        id: title

        text: qsTr("Reference Position Averaging")
    }

    Switch.Param {
        id: mode

        anchors.top: title.bottom
        param: control.model.mode
    }

    TextField.Param {
        id: intr

        anchors.top: mode.bottom
        param: control.model.interval
    }
}
