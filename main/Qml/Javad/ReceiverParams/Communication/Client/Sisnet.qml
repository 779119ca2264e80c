import QtQuick
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The SISNeT server the receiver takes corrections from; closes the section.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height + mainModel.collection.style.size.margin.bottomAfterEdit

    Text.Subtitle {
        id: subtitle

        text: qsTr("SISNeT")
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

    TextField.Param {
        id: userName

        anchors.top: port.bottom
        shareValue: 0.4
        valueMaxLength: 32
        param: control.model.userName
    }

    TextField.Param {
        anchors.top: userName.bottom
        shareValue: 0.4
        valueMaxLength: 32
        passwordMode: true
        param: control.model.password
    }
}
