import QtQuick
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// Dynamic DNS of the wired network.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("DynDNS")
    }

    Switch.Param {
        id: mode

        anchors.top: subtitle.bottom
        param: control.model.mode
    }

    Text.Param {
        id: state_

        anchors.top: mode.bottom
        param: control.model.state
    }

    TextField.Param {
        id: alias

        anchors.top: state_.bottom
        shareValue: 0.5
        valueMaxLength: 32
        param: control.model.alias
    }

    TextField.Param {
        id: user

        anchors.top: alias.bottom
        shareValue: 0.4
        valueMaxLength: alias.valueMaxLength
        param: control.model.user
    }

    TextField.Param {
        anchors.top: user.bottom
        shareValue: 0.4
        valueMaxLength: alias.valueMaxLength
        passwordMode: true
        param: control.model.password
    }
}
