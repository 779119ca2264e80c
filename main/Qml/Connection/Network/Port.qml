import QtQuick
import "." as Network

Network.Param {
    id: control

    required property var model

    name: qsTr("Port")
    value: model.port

    onValueChanged: {
        if (model.port !== value)
            model.port = value
    }
}
