import QtQuick
import "../../../Components/Text" as Text

// The recording clock: counts the seconds of a recording and reads the file
// list again at every multiple of the recording period.
Text.Title {
    id: control

    required property var model
    readonly property var afrm: model.file.afrmData

    function downloadMode() {
        return mainModel.isDownloadMode()
    }

    function two(n) {
        return n < 10 ? "0" + n : String(n)
    }

    fontShift: 6
    color: "red"
    text: ""

    Timer {
        id: timer

        property int value: 0
        // The integer the period starts with; none counts as 0, which never comes round.
        readonly property int period: {
            const seconds = parseInt(String(control.afrm.period.value), 10)
            return isNaN(seconds) ? 0 : Math.abs(seconds)
        }

        interval: 1000
        repeat: true
        running: false

        onTriggered: {
            value += 1
            const seconds = value % 86400
            control.text = control.two(Math.floor(seconds / 3600)) + ":" + control.two(Math.floor(seconds / 60) % 60)
                           + ":" + control.two(seconds % 60)
            if (period > 0 && value >= period && value % period === 0) {
                if (control.downloadMode())
                    stop()
                else
                    control.model.list.update()
            }
        }
        onRunningChanged: {
            if (!running) {
                value = 0
                control.text = ""
            }
        }
    }

    Connections {
        target: control.afrm.mode

        function onValueChanged() {
            if (control.downloadMode())
                return
            if (control.afrm.mode.value === true)
                timer.start()
            else if (control.afrm.mode.value === false)
                timer.stop()
        }
    }
}
