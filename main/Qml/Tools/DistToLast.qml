import QtQuick
import "../Components" as Components
import "../Components/ExpandedList" as ExpandedList
import "DistToLast" as DistToLast
import "../Components/Least.js" as Least

// A reference position and, while the process runs, the receiver's distance
// and azimuth from it. The reference is locked while the process runs.
ExpandedList.Actions {
    id: control

    required property var stack
    readonly property bool running: model.process.active
    readonly property var lastChild: {
        let last = null
        for (const child of children) {
            if (child.visible)
                last = child
        }
        return last
    }

    // The buttons stand a third of the width wide, a quarter of it from the
    // middle: offsets that follow the width, which the shared measure cannot
    // read without following it. So the wider label's widest word three
    // times, at the least size a label shrinks to, or what the position and
    // the process's rows need.
    readonly property real leastWidth: Math.max(3 * Math.max(autoPos.leastShrunk, launcher.leastShrunk),
                                                Least.of(initCoord), process.visible ? Least.of(process) : 0)

    height: lastChild ? lastChild.y + lastChild.height : 0

    Components.Position {
        id: initCoord

        width: parent.width
        anchors.top: parent.top
        enabled: !control.running
        model: control.model.position
        stack: control.stack
    }

    Components.Button {
        id: autoPos

        width: parent.width / 3
        anchors.top: initCoord.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -parent.width / 4
        enabled: !control.running
        text: qsTr("AutoPos")
        onClicked: control.model.autoPos()
    }

    Components.Button {
        id: launcher

        width: autoPos.width
        anchors.verticalCenter: autoPos.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: parent.width / 4
        text: control.running ? qsTr("Stop") : qsTr("Start")
        onClicked: {
            if (control.running)
                control.model.stopProcess()
            else
                control.model.startProcess()
        }
    }

    DistToLast.Process {
        id: process

        width: parent.width
        anchors.top: autoPos.bottom
        anchors.topMargin: 14
        visible: control.running
        model: control.model.process
    }

    Connections {
        target: control.model

        function onInterruptedByTimeout() {
            mainModel.error(qsTr("Interrupted by timeout"))
            control.model.stopProcess()
        }
    }

    Component.onDestruction: model.stopProcess()
}
