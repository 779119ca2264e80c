import QtQuick
import "../../../Components" as Components
import "../../../Components/ExpandedList" as ExpandedList
import "../../../Components/Text" as Text

// Puts the receiver into one of six rover modes, one button each, and shows
// its answer. Which mode it is in is not shown: no button stays selected.
ExpandedList.Actions {
    id: control

    required property var stack
    readonly property int marginHor: 4
    // Three columns 2 px from the edges and 6 px apart, at any width.
    readonly property real widthBtn: ((parent ? parent.width : 0) - 4 * marginHor) / 3
    readonly property var modelStyle: mainModel.collection.style

    height: childrenRect.height + 2 * modelStyle.size.margin.bottomAfterEdit

    Text.Subtitle {
        id: title

        anchors.topMargin: 12
        text: qsTr("Mode")
    }

    Components.Button {
        id: rtcm3

        anchors.top: title.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: control.marginHor / 2
        width: control.widthBtn
        text: qsTr("RTCM3")
        onClicked: control.model.rtcm3()
    }

    Components.Button {
        id: rtcm

        anchors.top: rtcm3.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: control.widthBtn
        text: qsTr("RTCM")
        onClicked: control.model.rtcm()
    }

    Components.Button {
        id: cmr

        anchors.top: rtcm3.top
        anchors.right: parent.right
        anchors.rightMargin: rtcm3.anchors.leftMargin
        width: control.widthBtn
        text: qsTr("CMR")
        onClicked: control.model.cmr()
    }

    Components.Button {
        anchors.top: rtcm3.bottom
        anchors.topMargin: 1
        anchors.left: rtcm3.left
        width: control.widthBtn
        text: qsTr("Compass")
        onClicked: control.model.compass()
    }

    Components.Button {
        anchors.top: rtcm3.bottom
        anchors.topMargin: 1
        anchors.left: rtcm.left
        width: control.widthBtn
        text: qsTr("Auto")
        onClicked: control.model.auto_()
    }

    Components.Button {
        anchors.top: rtcm3.bottom
        anchors.topMargin: 1
        anchors.right: cmr.right
        width: control.widthBtn
        text: qsTr("Generic")
        onClicked: control.model.generic()
    }

    Connections {
        target: control.model

        function onValidSet() {
            mainModel.message(qsTr("Rover mode set successfully"))
        }

        function onErrorSet() {
            mainModel.error(qsTr("Rover mode not set due to incorrent values"))
        }

        function onErrorTimeout() {
            mainModel.error(qsTr("Rover mode were not set due to the lack of response from the receiver"))
        }
    }
}
