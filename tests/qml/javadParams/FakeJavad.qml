import QtQml
import QtQuick

// The Javad model as the receiver-parameter page takes it: the four activity
// models of its panels write their update() and idle() into a journal; what
// their documents show below them is the real tree's.
QtObject {
    id: control

    required property var journal
    readonly property var real: mainModel.collection.receiver.javad

    function reset() {
        journal.add("javad.reset")
    }

    readonly property QtObject meas: QtObject {
        readonly property var position: control.real.meas.position
        readonly property var rms: control.real.meas.rms
        readonly property var velocity: control.real.meas.velocity
        readonly property var dop: control.real.meas.dop
        readonly property var time: control.real.meas.time
        readonly property var date: control.real.meas.date

        function update() { control.journal.add("meas.update") }
        function idle() { control.journal.add("meas.idle") }
    }

    // A list of data links: rows are added and removed by the test.
    readonly property ListModel dataLink: ListModel {
        function update() { control.journal.add("dataLink.update") }
        function idle() { control.journal.add("dataLink.idle") }
    }

    readonly property QtObject params: QtObject {
        readonly property QtObject connectivity: QtObject {
            readonly property var real: control.real.params.connectivity
            readonly property var serialPort: real.serialPort
            readonly property var usb: real.usb
            readonly property var bluetooth: real.bluetooth
            readonly property var tcp: real.tcp
            readonly property var lan: real.lan
            readonly property var wlan: real.wlan
            readonly property var server: real.server
            readonly property var client: real.client

            function update() { control.journal.add("connectivity.update") }
            function idle() { control.journal.add("connectivity.idle") }
        }

        readonly property QtObject survey: QtObject {
            readonly property var real: control.real.params.survey
            readonly property var base: real.base
            readonly property var rover: real.rover
            readonly property var positioning: real.positioning
            readonly property var antenna: real.antenna
            readonly property var power: real.power

            function update() { control.journal.add("survey.update") }
            function idle() { control.journal.add("survey.idle") }
        }
    }

    // One data link, as the receiver reports it.
    function addLink(port) {
        dataLink.append({ port: port, decoder: "RTCM 3.x", refStation: "1021", time: "0.4", good: "120", bad: "1",
                          quality: "99", latency: "0.21", period: "1" })
    }
}
