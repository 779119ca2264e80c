import QtQuick
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The receiver's FTP server.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("FTP")
    }

    TextField.Param {
        id: port

        anchors.top: subtitle.bottom
        param: control.model.port
    }

    TextField.Param {
        anchors.top: port.bottom
        param: control.model.connectionTimeout
    }
}
