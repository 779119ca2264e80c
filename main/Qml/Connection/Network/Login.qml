import QtQuick
import "." as Network

Network.Param {
    id: control

    required property var model

    name: qsTr("Login")
    value: model.login

    onValueChanged: {
        if (model.login !== value)
            model.login = value
    }
}
