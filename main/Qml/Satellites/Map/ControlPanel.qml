import QtQuick
import "../../Components" as Components
import "../../Components/TextField" as TextField
import "ControlPanel" as ControlPanel

// The strip under the sky plot: which systems it shows, and the receiver's
// elevation mask.
Item {
    id: control

    required property var model
    required property var modelSystems
    required property string nameElMask
    required property string errorElMask
    required property var validatorElMask
    readonly property string degree: "\u00B0"

    // Out of range: the status line says so while the operator types.
    function checkElMask(text: int) {
        if (text < validatorElMask.bottom || text > validatorElMask.top)
            mainModel.error(errorElMask)
    }

    // The typed text as whole degrees: a number (integer or decimal, with
    // either decimal sign) truncated toward zero; anything else counts as 0.
    function wholeDegrees(text) {
        const trimmed = String(text).trim()
        const number = Number(trimmed.replace(",", "."))
        return trimmed === "" || !isFinite(number) ? 0 : Math.trunc(number)
    }

    height: 60

    ControlPanel.Systems {
        id: systems

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: textElMask.left
        anchors.rightMargin: 8
        model: control.modelSystems
    }

    Components.Text {
        id: textElMask

        // A column of its own width, whatever its text.
        readonly property real leastWidth: 130

        width: leastWidth
        anchors.right: editElMask.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        text: "%1, %2".arg(control.nameElMask).arg(control.degree)
    }

    TextField.Accepted {
        id: editElMask
        objectName: "editElMask"

        readonly property real leastWidth: 30

        width: leastWidth
        anchors.right: parent.right
        anchors.verticalCenter: textElMask.verticalCenter
        value: ""
        validator: control.validatorElMask

        onTextEdited: control.checkElMask(control.wholeDegrees(text))

        onSetValue: {
            const degrees = parseInt(text)
            mainModel.error("")
            if (control.model && !isNaN(degrees))
                control.model.setElevationMask(degrees)
        }
    }

    Connections {
        target: control.model ?? null
        ignoreUnknownSignals: true

        function onElevationMaskUpdated(value) {
            const shown = String(value)
            if (shown === editElMask.value)
                return
            editElMask.value = shown
            editElMask.showValue()
        }
    }
}
