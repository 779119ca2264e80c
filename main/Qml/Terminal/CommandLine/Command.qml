import QtQuick
import "../../Components/TextField" as TextField

// The command field: Enter (or Send) sends the text with the line end, Up and
// Down or the wheel walk the history, and a pick from the history shows the
// command, or sends it at once when the configuration says so.
TextField.Accepted {
    id: control

    required property var modelTerminal
    required property var model
    property bool forceCRLF: false
    // Whether the upper-case option holds for a device of any family; the
    // family pages offer it for Velmar receivers only.
    property bool upperCaseAnyDevice: false
    // While set, an `indexChanged` comes from this field's own send, not from a
    // pick: answering it would send once more, and again after that.
    property bool sending: false

    function nextCmd() {
        value = model.next(text)
        text = value
    }

    function prevCmd() {
        value = model.previous(text)
        text = value
    }

    function send() {
        if (sending)
            return
        sending = true
        try {
            let cmd = text
            if ((upperCaseAnyDevice || mainModel.isVelmar()) && modelTerminal.config.commandToUpperCase)
                cmd = cmd.toUpperCase()
            model.add(cmd)
            modelTerminal.cmdSent()
            mainModel.send(modelTerminal.endLine.fullString(cmd, forceCRLF))
        } finally {
            sending = false
        }
    }

    // Taken once: the field does not follow the history as commands are added.
    value: ""
    fontShift: 2
    font.family: mono.font.family
    horizontalAlignment: TextInput.AlignLeft

    onAccepted: send()
    Keys.onUpPressed: prevCmd()
    Keys.onDownPressed: nextCmd()

    // A command is typed in the face the output area shows the answers in.
    FontLoader {
        id: mono

        source: "qrc:/assets/fonts/LiberationMono-Regular.ttf"
    }

    // Only the wheel: presses, drags and clicks stay the field's own.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton

        onWheel: wheel => {
            if (wheel.angleDelta.y < 0)
                control.nextCmd()
            else
                control.prevCmd()
            wheel.accepted = true
        }
    }

    Connections {
        target: control.model

        function onIndexChanged() {
            if (control.sending)
                return
            control.value = control.model.selected()
            control.text = control.value
            if (control.modelTerminal.config.autoSendRecentCommand)
                control.accepted()
        }
    }

    Component.onCompleted: {
        value = model.selected()
        if (visible && Qt.platform.os !== "android")
            forceActiveFocus()
    }
}
