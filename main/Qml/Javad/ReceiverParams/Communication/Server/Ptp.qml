import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The receiver's PTP server: its settings and its clock's state.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: subtitle

        text: qsTr("PTP")
    }

    Switch.Param {
        id: mode

        anchors.top: subtitle.bottom
        param: control.model.mode
    }

    TextField.Param {
        id: maximumTimeRms

        anchors.top: mode.bottom
        param: control.model.maximumTimeRms
    }

    Switch.Param {
        id: checkTimeSync

        anchors.top: maximumTimeRms.bottom
        anchors.topMargin: 2
        param: control.model.checkTimeSync
    }

    Switch.Param {
        id: oneStep

        anchors.top: checkTimeSync.bottom
        param: control.model.oneStep
    }

    Enum.Param {
        id: version

        anchors.top: oneStep.bottom
        shareValue: 0.2
        model: control.model.version
        stack: control.stack
    }

    Text.Param {
        id: portState

        anchors.top: version.bottom
        param: control.model.portState
    }

    Text.Param {
        id: clockSyncState

        anchors.top: portState.bottom
        param: control.model.clockSyncState
    }

    Text.Param {
        anchors.top: clockSyncState.bottom
        param: control.model.currentVersion
    }
}
