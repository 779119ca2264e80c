import QtQuick
import "../../../Components" as Components
import "../../../Components/ExpandedList" as ExpandedList
import "../../../Components/Text" as Text
import "RefStation" as RefStation

// The reference station: its identifier, its position (typed, or taken from
// the receiver with "AutoPos", then set with "Set") and the corrections sent
// over Bluetooth. Each request clears the status line first, so whatever
// stands there afterwards belongs to it or to something later.
ExpandedList.Actions {
    id: control

    required property var stack
    readonly property var modelPosition: model.position
    readonly property var modelCoord: modelPosition.coord
    readonly property var modelCorrections: model.corrections
    readonly property var modelStyle: mainModel.collection.style

    function clearStatusBar() {
        mainModel.message("")
    }

    function onInterruptedByTimeout() {
        mainModel.error(qsTr("Interrupted by timeout"))
    }

    height: childrenRect.height + 2 * modelStyle.size.margin.bottomAfterEdit

    RefStation.Id {
        id: id_

        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.rightMargin: 2
        param: control.model.id
    }

    Text.Subtitle {
        id: positionTitle

        anchors.top: id_.bottom
        anchors.topMargin: id_.anchors.topMargin
        text: qsTr("Position")
    }

    Components.Position {
        id: position

        anchors.top: positionTitle.bottom
        anchors.topMargin: id_.anchors.topMargin
        width: parent.width
        model: control.modelCoord
        stack: control.stack
    }

    // The two buttons stand in the middles of the two halves of the row.
    Item {
        id: leftHalf

        anchors.top: autoPos.top
        anchors.left: parent.left
        width: control.width / 2
    }

    Item {
        id: rightHalf

        anchors.top: autoPos.top
        anchors.right: parent.right
        width: control.width / 2
    }

    Components.Button {
        id: autoPos

        anchors.top: position.bottom
        anchors.topMargin: id_.anchors.topMargin
        anchors.horizontalCenter: leftHalf.horizontalCenter
        width: control.width / 3
        text: qsTr("AutoPos")
        onClicked: {
            control.clearStatusBar()
            control.modelCoord.autoPos()
        }
    }

    Components.Button {
        id: set

        anchors.verticalCenter: autoPos.verticalCenter
        anchors.horizontalCenter: rightHalf.horizontalCenter
        width: autoPos.width
        text: qsTr("Set")
        onClicked: {
            control.clearStatusBar()
            control.modelPosition.send()
        }
    }

    Text.Subtitle {
        id: correctionsTitle

        anchors.top: set.bottom
        anchors.topMargin: id_.anchors.topMargin
        text: qsTr("Message Set")
    }

    Components.Button {
        anchors.top: correctionsTitle.bottom
        anchors.topMargin: id_.anchors.topMargin
        anchors.horizontalCenter: parent.horizontalCenter
        width: autoPos.width
        text: qsTr("RTCM3 => BT2")
        onClicked: {
            control.clearStatusBar()
            control.modelCorrections.sendRtcm3ToBt2()
        }
    }

    Connections {
        target: control.modelPosition

        function onValidSendFinished() {
            mainModel.message(qsTr("Reference Station position has been successfully set"))
        }

        function onErrorSendFinished() {
            mainModel.error(qsTr("Unsuccessful attempt to set Reference Station position"))
        }

        function onInterruptedByTimeout() {
            control.onInterruptedByTimeout()
        }
    }

    Connections {
        target: control.modelCoord

        function onInterruptedByTimeout() {
            control.onInterruptedByTimeout()
        }
    }

    Connections {
        target: control.modelCorrections

        function onValid() {
            mainModel.message(qsTr("Messages has been successfully set"))
        }

        function onError() {
            mainModel.error(qsTr("Unsuccessful attempt to send some messages"))
        }

        function onTimeout() {
            control.onInterruptedByTimeout()
        }
    }
}
