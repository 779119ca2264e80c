import QtQuick
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The receiver's TCP server.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("TCP")
    }

    TextField.Param {
        id: port

        anchors.top: subtitle.bottom
        param: control.model.port
    }

    TextField.Param {
        id: connectionTimeout

        anchors.top: port.bottom
        param: control.model.connectionTimeout
    }

    Switch.Param {
        id: tlsMode

        anchors.top: connectionTimeout.bottom
        anchors.topMargin: 2
        param: control.model.tlsMode
    }

    TextField.Param {
        id: outputPort

        anchors.top: tlsMode.bottom
        param: control.model.outputPort
    }

    TextField.Param {
        id: outputConnectionTimeout

        anchors.top: outputPort.bottom
        param: control.model.outputConnectionTimeout
    }

    TextField.Param {
        anchors.top: outputConnectionTimeout.bottom
        passwordMode: true
        param: control.model.password
    }
}
