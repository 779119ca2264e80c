import QtQuick
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The DNS server of the wired network, set and in use.
Item {
    id: control

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("DNS")
    }

    TextField.Param {
        id: defaultDnsServer

        anchors.top: subtitle.bottom
        shareValue: 0.4
        param: control.model.defaultDnsServer
    }

    Text.Param {
        anchors.top: defaultDnsServer.bottom
        widthValue: width * 0.4
        param: control.model.currentDnsServer
    }
}
