import QtQuick
import "../../Components/Enum" as Enum
import "../../Components/ExpandedList" as ExpandedList
import "../../Components/Text" as Text
import "../../Components/TextField" as TextField

// The modem's WLAN: the access point, the network it joins and its three TCP
// slots; pass phrases show masked.
ExpandedList.Actions {
    id: control

    required property var stack
    readonly property var modelSize: mainModel.collection.style.size
    readonly property int heightSub: modelSize.height.cell

    height: childrenRect.height + modelSize.margin.bottomAfterEdit

    Enum.Param {
        id: mode

        anchors.top: parent.top
        model: control.model.mode
        stack: control.stack
    }

    Text.Subtitle {
        id: ap

        anchors.top: mode.bottom
        height: control.heightSub
        text: qsTr("AP")
    }

    TextField.Param {
        id: apSsid

        anchors.top: ap.bottom
        param: control.model.apSsid
    }

    TextField.Param {
        id: apPassPhrase

        anchors.top: apSsid.bottom
        passwordMode: true
        param: control.model.apPassPhrase
    }

    Text.Subtitle {
        id: ip

        anchors.top: apPassPhrase.bottom
        height: control.heightSub
        text: qsTr("IP")
    }

    TextField.Param {
        id: ipSsid

        anchors.top: ip.bottom
        param: control.model.ipSsid
    }

    TextField.Param {
        id: ipPassPhrase

        anchors.top: ipSsid.bottom
        passwordMode: true
        param: control.model.ipPassPhrase
    }

    Text.Subtitle {
        id: tcpSlot0

        anchors.top: ipPassPhrase.bottom
        height: control.heightSub
        text: qsTr("TCP Slot 0")
    }

    TextField.Param {
        id: tcpSlot0Port

        anchors.top: tcpSlot0.bottom
        param: control.model.tcpSlot0Port
    }

    Text.Subtitle {
        id: tcpSlot1

        anchors.top: tcpSlot0Port.bottom
        height: mainModel.collection.style.size.height.cell
        text: qsTr("TCP Slot 1")
    }

    TextField.Param {
        id: tcpSlot1Port

        anchors.top: tcpSlot1.bottom
        param: control.model.tcpSlot1Port
    }

    Text.Subtitle {
        id: tcpSlot2

        anchors.top: tcpSlot1Port.bottom
        height: mainModel.collection.style.size.height.cell
        text: qsTr("TCP Slot 2")
    }

    TextField.Param {
        id: tcpSlot2Port

        anchors.top: tcpSlot2.bottom
        param: control.model.tcpSlot2Port
    }
}
