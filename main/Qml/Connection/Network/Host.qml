import QtQuick
import "." as Network

Network.Param {
    id: control

    required property var model

    name: qsTr("Host")
    value: model.host

    onValueChanged: {
        if (model.host !== value)
            model.host = value
    }
}
