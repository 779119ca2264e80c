import QtQuick
import "../../../Components/Text" as Text
import "Profile" as Profile

// A message profile: the open profile's name with the open and send buttons,
// and its messages.
Item {
    id: control

    required property var model
    required property var modelMessages
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("Messages")
    }

    Profile.Toolbar {
        id: toolbar

        anchors.top: subtitle.bottom
        model: control.model
        modelMessages: control.modelMessages
        stack: control.stack
        sendBtnVisible: list.count > 0
    }

    Profile.List {
        id: list

        anchors.top: toolbar.bottom
        model: control.model
    }
}
