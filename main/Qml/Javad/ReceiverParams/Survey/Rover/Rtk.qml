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

    // The least width a name takes on the two lines its row holds: the
    // narrower of its two halves split between words.
    function twoLines(name: string): real {
        const words = name.split(" ")
        let least = metrics.advanceWidth(name)
        for (let i = 1; i < words.length; ++i)
            least = Math.min(least, Math.max(metrics.advanceWidth(words.slice(0, i).join(" ")),
                                             metrics.advanceWidth(words.slice(i).join(" "))))
        return Math.ceil(least) + 1
    }

    width: parent ? parent.width : 0
    height: childrenRect.height

    FontMetrics {
        id: metrics

        font: Qt.font({ family: Qt.application.font.family, pointSize: mainModel.collection.style.size.text.label })
    }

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
        widthValue: width * 0.2
        param: control.model.maxExtrapolationTime
    }

    Enum.Param {
        id: delay

        anchors.top: ext.bottom
        widthValue: width * 0.4
        model: control.model.delayMode
        stack: control.stack
    }

    TextField.Param {
        id: ref

        anchors.top: delay.bottom
        widthValue: width * 0.2
        param: control.model.updateIntervalRefStation
    }

    TextField.Param {
        id: dyn

        anchors.top: ref.bottom
        widthValue: width * 0.2
        param: control.model.roverDynamics
    }

    Enum.Param {
        id: conf

        anchors.top: dyn.bottom
        // The long name keeps its two lines whole: the choice gives up room.
        widthValue: Math.min(width * 0.4, width - 4 - (metrics.height > 0 ? control.twoLines(name) : 0))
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
        widthValue: width * 0.4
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
