import QtQml
import QtQuick

// The Javad model as its phone pages take it: the activity models of their
// panels write update() and idle(), and reset() its call, into the journal;
// what the documents show below them is the real tree's (`real`).
QtObject {
    id: control

    required property var journal
    required property var real

    signal resetOccured()

    function reset() {
        journal.add("javad.reset")
    }

    // One data link, as the receiver reports it.
    function addLink(port) {
        dataLink.append({ port: port, decoder: "RTCM 3.x", refStation: "1021", time: "0.4", good: "120", bad: "1",
                          quality: "99", latency: "0.21", period: "1" })
    }

    component Activity: QtObject {
        required property string tag

        function update() { control.journal.add(tag + ".update") }
        function idle() { control.journal.add(tag + ".idle") }
    }

    readonly property Activity meas: Activity {
        readonly property var position: control.real.meas.position
        readonly property var rms: control.real.meas.rms
        readonly property var velocity: control.real.meas.velocity
        readonly property var dop: control.real.meas.dop
        readonly property var time: control.real.meas.time
        readonly property var date: control.real.meas.date

        tag: "meas"
    }

    // Rows are added and removed by the test.
    readonly property ListModel dataLink: ListModel {
        function update() { control.journal.add("dataLink.update") }
        function idle() { control.journal.add("dataLink.idle") }
    }

    readonly property QtObject params: QtObject {
        readonly property Activity connectivity: Activity {
            readonly property var real: control.real.params.connectivity
            readonly property var serialPort: real.serialPort
            readonly property var usb: real.usb
            readonly property var bluetooth: real.bluetooth
            readonly property var tcp: real.tcp
            readonly property var lan: real.lan
            readonly property var wlan: real.wlan
            readonly property var server: real.server
            readonly property var client: real.client

            tag: "connectivity"
        }

        readonly property Activity survey: Activity {
            readonly property var real: control.real.params.survey
            readonly property var base: real.base
            readonly property var rover: real.rover
            readonly property var positioning: real.positioning
            readonly property var antenna: real.antenna
            readonly property var power: real.power

            tag: "survey"
        }
    }

    readonly property Activity logfile: Activity {
        readonly property var real: control.real.logfile
        readonly property var list: real.list
        readonly property var slots_: real.slots_
        readonly property var memory: real.memory
        readonly property Activity file: Activity {
            readonly property var real: control.real.logfile.file
            readonly property var requestData: real.requestData
            readonly property var dynamicData: real.dynamicData
            readonly property Activity afrmData: Activity {
                readonly property var real: control.real.logfile.file.afrmData
                readonly property var mode: real.mode
                readonly property var period: real.period
                readonly property var count: real.count
                readonly property var countRemains: real.countRemains

                tag: "afrm"
            }

            tag: "file"
        }

        tag: "logfile"
    }

    readonly property QtObject tools: QtObject {
        readonly property var scatterPlot: control.real.tools.scatterPlot
    }
}
