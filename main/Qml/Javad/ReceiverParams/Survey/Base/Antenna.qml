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
    }

    TextField.Param {
        id: id

        anchors.top: title.bottom
        shareValue: 0.5
        param: control.model.id
    }

    TextField.Param {
        id: setup

        anchors.top: id.bottom
        shareValue: 0.2
        param: control.model.setupId
    }

    TextField.Param {
        id: sn

        anchors.top: setup.bottom
        param: control.model.sn
    }
}
