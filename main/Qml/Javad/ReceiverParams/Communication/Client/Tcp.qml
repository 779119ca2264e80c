import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The receiver's TCP client: its mode, with a reconnect button while it is on,
// its time-out and what it reports of its connection.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("TCP")
    }

    Enum.Param {
        id: mode

        anchors.top: subtitle.bottom
        width: control.width - (reconnect.visible ? reconnect.width : 0)
        model: control.model.mode.param
        stack: control.stack
    }

    Image {
        id: reconnect

        anchors.right: parent.right
        anchors.verticalCenter: mode.verticalCenter
        height: mode.height * 0.65
        width: height
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/assets/update.svg"
        visible: !control.model.mode.off

        MouseArea {
            anchors.fill: parent

            onClicked: {
                // A time-out still being edited is written before the reconnect.
                reconnect.forceActiveFocus()
                control.model.mode.reconnect()
            }
        }
    }

    TextField.Param {
        id: timeout

        anchors.top: mode.bottom
        shareValue: 0.2
        param: control.model.timeout
    }

    Text.Param {
        id: connectionState

        anchors.top: timeout.bottom
        widthValue: width * 0.4
        param: control.model.connectionState
    }

    Text.Param {
        anchors.top: connectionState.bottom
        widthValue: width * 0.8
        param: control.model.error
    }
}
