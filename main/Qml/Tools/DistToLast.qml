import QtQuick
import "../Components" as Components
import "../Components/ExpandedList" as ExpandedList
import "DistToLast" as DistToLast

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

    height: lastChild ? lastChild.y + lastChild.height : 0

    Components.Position {
        id: initCoord

        width: parent.width
        anchors.top: parent.top
        enabled: !control.running
        model: control.model.position
        stack: control.stack
    }

    // The buttons a third of the width wide, a quarter of it from the
    // middle: room of a twelfth, a button, room of a sixth, a button, room of
    // a twelfth.
    Components.ShareRow {
        id: buttons

        width: parent.width
        anchors.top: initCoord.bottom
        anchors.topMargin: 10
        parts: [null, autoPos, null, launcher, null]
        shares: [1, 4, 2, 4, 1]

        Components.Button {
            id: autoPos

            enabled: !control.running
            text: qsTr("AutoPos")
            onClicked: control.model.autoPos()
        }

        Components.Button {
            id: launcher

            text: control.running ? qsTr("Stop") : qsTr("Start")
            onClicked: {
                if (control.running)
                    control.model.stopProcess()
                else
                    control.model.startProcess()
            }
        }
    }

    DistToLast.Process {
        id: process

        width: parent.width
        anchors.top: buttons.bottom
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
