import QtQuick
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The remote receiver the receiver connects to.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("Remote Receiver")
    }

    TextField.Param {
        id: hostName

        anchors.top: subtitle.bottom
        shareValue: 0.4
        valueMaxLength: 64
        param: control.model.hostName
    }

    TextField.Param {
        id: ipAddress

        anchors.top: hostName.bottom
        shareValue: 0.4
        valueMaxLength: 32
        param: control.model.ipAddress
    }

    TextField.Param {
        id: port

        anchors.top: ipAddress.bottom
        param: control.model.port
    }

    Switch.Param {
        id: establishRawConnection

        anchors.top: port.bottom
        anchors.topMargin: 2
        param: control.model.establishRawConnection
    }

    TextField.Param {
        id: login

        anchors.top: establishRawConnection.bottom
        shareValue: 0.4
        valueMaxLength: 32
        param: control.model.login
    }

    TextField.Param {
        anchors.top: login.bottom
        shareValue: 0.4
        valueMaxLength: 32
        passwordMode: true
        param: control.model.password
    }
}
