import QtQuick
import "../components3" as Fakes

// The Velmar parameter sections as fakes of the device model's shape: every
// activity call, method call and member write goes into the journal
// ("antenna.height=2.5", "rover.cmr", "bluetooth.update"); a test emits the
// outcome signals and changes the values the receiver would report.
QtObject {
    id: control

    required property var journal

    component Section: QtObject {
        required property string tag
        property bool expanded: false

        function update() {
            control.journal.add(tag + ".update")
        }

        function idle() {
            control.journal.add(tag + ".idle")
        }
    }

    component Param: QtObject {
        required property string tag
        property string name
        property var value
        // A write by the page, not a value the test reports.
        property bool reporting: false

        signal error()
        signal timeout()

        function report(v) {
            reporting = true
            value = v
            reporting = false
        }

        onValueChanged: {
            if (!reporting && control.journal)
                control.journal.add(tag + "=" + value)
        }
    }

    component EnumModel: QtObject {
        property string name
        property int index: 0
        property var values: []
    }

    component Rows: ListModel {
        function fill(rows) {
            clear()
            rows.forEach(row => append(row))
        }
    }

    readonly property Section messages: Section {
        tag: "messages"

        readonly property EnumModel port: EnumModel { name: "Port"; index: 1; values: ["COM1", "COM2", "BT1"] }
        readonly property EnumModel period: EnumModel { name: "Period, s"; index: 1; values: ["0.5", "1", "5"] }
        readonly property Fakes.FakeMessageSet names: Fakes.FakeMessageSet {
            Component.onCompleted: fill([["GGA", "Position fix", "NMEA"], ["GSV", "Satellites in view", "NMEA"],
                                         ["1004", "GPS observations", "RTCM 3"]])
        }

        function send() {
            control.journal.add("messages.send")
        }
    }

    // A property cannot be named `id` in QML: this section is a plain object.
    readonly property var refStation: ({
        "expanded": false,
        "id": refStationId,
        "position": refStationPosition,
        "corrections": refStationCorrections,
        "update": () => control.journal.add("refStation.update"),
        "idle": () => control.journal.add("refStation.idle"),
    })
    readonly property Param refStationId: Param { tag: "refStation.id"; name: "Reference station ID"; value: 1021 }
    readonly property QtObject refStationPosition: QtObject {
        readonly property Fakes.FakeCoordinate coord: Fakes.FakeCoordinate {
            signal interruptedByTimeout()

            function autoPos() {
                control.journal.add("refStation.autoPos")
            }
        }

        signal validSendFinished()
        signal errorSendFinished()
        signal interruptedByTimeout()

        function send() {
            control.journal.add("refStation.send")
        }
    }
    readonly property QtObject refStationCorrections: QtObject {
        signal valid()
        signal error()
        signal timeout()

        function sendRtcm3ToBt2() {
            control.journal.add("refStation.sendRtcm3ToBt2")
        }
    }

    readonly property Section rover: Section {
        tag: "rover"

        signal validSet()
        signal errorSet()
        signal errorTimeout()

        function rtcm3() { control.journal.add("rover.rtcm3") }
        function rtcm() { control.journal.add("rover.rtcm") }
        function cmr() { control.journal.add("rover.cmr") }
        function compass() { control.journal.add("rover.compass") }
        function auto_() { control.journal.add("rover.auto_") }
        function generic() { control.journal.add("rover.generic") }
    }

    readonly property Section bluetooth: Section {
        tag: "bluetooth"

        readonly property QtObject params: QtObject {
            readonly property Param mode: Param { tag: "bluetooth.mode"; name: "Bluetooth mode"; value: true }
            readonly property Param name: Param { tag: "bluetooth.name"; name: "Bluetooth name"; value: "VR-SIM-03158" }
            property string mac: "00:1B:7C:03:15:8A"
        }
        readonly property QtObject status: QtObject {
            property string state: "Waiting for a connection"
        }
    }

    readonly property Section serialPort: Section {
        tag: "serialPort"

        readonly property Rows ports: Rows {
            Component.onCompleted: fill([{ info: "COM1: 115200 8N1" }, { info: "COM2: 38400 8N1" }])
        }
    }

    readonly property Section tcp: Section {
        tag: "tcp"

        readonly property Rows ports: Rows {
            Component.onCompleted: fill([{ unparsed: "TCP1 :8001 in use", active: true },
                                         { unparsed: "TCP2 :8002 listening", active: false }])
        }
    }

    readonly property Section satellites: Section {
        tag: "satellites"

        readonly property Rows rtm: Rows {
            Component.onCompleted: fill([{ info: "GPS: L1C L2W" }])
        }
    }

    readonly property Section battery: Section {
        tag: "battery"

        property bool valid: true
        property string error: ""
        readonly property QtObject capacity: QtObject { property string name: "Capacity, %"; property string value: "86" }
        readonly property QtObject temperature: QtObject { property string name: "Temperature, °C"; property string value: "31.4" }
        readonly property QtObject voltage: QtObject { property string name: "Voltage, V"; property string value: "7.92" }
        readonly property QtObject dischargeCurrent: QtObject { property string name: "Discharge current, mA"; property string value: "412" }
        readonly property QtObject fullDischargeTime: QtObject { property string name: "Full discharge time"; property string value: "9 h 40 min" }
        readonly property QtObject batteryCapacity: QtObject { property string name: "Battery capacity, Ah"; property string value: "6.8" }
        readonly property QtObject health: QtObject { property string name: "Health"; property string value: "Good" }
    }

    readonly property Section antenna: Section {
        id: antenna

        tag: "antenna"

        property var height: 1.5
        property var descriptor: "VEL-G3 NONE"
        property var setupId: 0
        property var serialNum: "G3-22-07714"
        property bool reporting: false

        signal errorSet()
        signal errorTimeout()

        // A value as the receiver reports it, not written by the page.
        function report(member, value) {
            reporting = true
            antenna[member] = value
            reporting = false
        }

        function written(member) {
            if (!reporting && control.journal)
                control.journal.add("antenna." + member + "=" + antenna[member])
        }

        onHeightChanged: written("height")
        onDescriptorChanged: written("descriptor")
        onSetupIdChanged: written("setupId")
        onSerialNumChanged: written("serialNum")
    }
}
