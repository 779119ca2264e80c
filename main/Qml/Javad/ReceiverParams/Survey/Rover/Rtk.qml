import QtQuick
import "../../../../Components/Enum" as Enum
import "../../../../Components/Switch" as Switch
import "../../../../Components/Text" as Text
import "../../../../Components/TextField" as TextField

// The RTK solution: how it is computed and from which signals.
Item {
    id: control

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    Text.Subtitle {
        id: title

        text: qsTr("RTK")
    }

    Enum.Param {
        id: comp

        anchors.top: title.bottom
        model: control.model.posCompMode
        stack: control.stack
    }

    TextField.Param {
        id: ext

        anchors.top: comp.bottom
        shareValue: 0.2
        param: control.model.maxExtrapolationTime
    }

    Enum.Param {
        id: delay

        anchors.top: ext.bottom
        shareValue: 0.4
        model: control.model.delayMode
        stack: control.stack
    }

    TextField.Param {
        id: ref

        anchors.top: delay.bottom
        shareValue: 0.2
        param: control.model.updateIntervalRefStation
    }

    TextField.Param {
        id: dyn

        anchors.top: ref.bottom
        shareValue: 0.2
        param: control.model.roverDynamics
    }

    Enum.Param {
        id: conf

        anchors.top: dyn.bottom
        shareValue: 0.4
        model: control.model.confLevelAmbigFix
        stack: control.stack
    }

    Switch.Param {
        id: cal1

        anchors.top: conf.bottom
        param: control.model.useCAL1
    }

    Switch.Param {
        id: pl1

        anchors.top: cal1.bottom
        param: control.model.usePL1
    }

    Switch.Param {
        id: pl2

        anchors.top: pl1.bottom
        param: control.model.usePL2
    }

    Switch.Param {
        id: cal2

        anchors.top: pl2.bottom
        param: control.model.useCAL2
    }

    Switch.Param {
        id: l5

        anchors.top: cal2.bottom
        param: control.model.useL5
    }

    Switch.Param {
        id: l1

        anchors.top: l5.bottom
        param: control.model.useL1Only
    }

    Enum.Param {
        id: env

        anchors.top: l1.bottom
        shareValue: 0.4
        model: control.model.envCondFactor
        stack: control.stack
    }

    Switch.Param {
        id: vrs

        anchors.top: env.bottom
        param: control.model.vrsMode
    }

    Switch.Param {
        id: multi

        anchors.top: vrs.bottom
        param: control.model.multiRtkMode
    }

    Switch.Param {
        id: dbl

        anchors.top: multi.bottom
        param: control.model.doubleCheckMode
    }
}
