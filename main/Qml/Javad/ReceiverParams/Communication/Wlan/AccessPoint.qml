import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField
import "AccessPoint" as AccessPoint

// The access point the receiver joins: its id, SSID and security, with either
// the pass phrase or the four keys that the security mode asks for.
Item {
    id: control

    required property var model
    required property var stack
    readonly property var lastChild: visibleChildren.length > 0 ? visibleChildren[visibleChildren.length - 1] : null

    width: parent ? parent.width : 0
    height: (lastChild ? lastChild.y + lastChild.height : 0) + mainModel.collection.style.size.margin.bottomAfterEdit

    Text.Subtitle {
        id: subtitle

        text: qsTr("Access Point")
    }

    TextField.Param {
        id: id_

        anchors.top: subtitle.bottom
        shareValue: 0.4
        param: control.model.id
    }

    TextField.Param {
        id: ssid

        anchors.top: id_.bottom
        shareValue: 0.4
        valueMaxLength: 32
        param: control.model.ssid
    }

    Enum.Param {
        id: mode

        anchors.top: ssid.bottom
        model: control.model.mode
        stack: control.stack
    }

    TextField.Param {
        id: passphrase

        anchors.top: mode.bottom
        visible: Boolean(control.model.modePassphrase)
        shareValue: 0.4
        valueMaxLength: 63
        passwordMode: true
        param: control.model.passphrase
    }

    AccessPoint.Keys {
        anchors.top: mode.bottom
        visible: !passphrase.visible
        model: control.model.keys
    }
}
