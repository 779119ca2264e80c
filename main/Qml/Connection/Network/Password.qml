import QtQuick
import "." as Network

Network.Param {
    id: control

    required property var model

    name: qsTr("Password")
    value: model.password
    passwordMode: true

    onValueChanged: {
        if (model.password !== value)
            model.password = value
    }
}
