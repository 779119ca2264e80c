import QtQuick
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The receiver's NTP server and what it has served.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("NTP")
    }

    TextField.Param {
        id: port

        anchors.top: subtitle.bottom
        param: control.model.port
    }

    Text.Param {
        id: requests

        anchors.top: port.bottom
        param: control.model.requests
    }

    Text.Param {
        id: replies

        anchors.top: requests.bottom
        param: control.model.replies
    }

    Text.Param {
        anchors.top: replies.bottom
        param: control.model.error
    }
}
