import QtQml

// A measurement model with every row filled and every sensor present; the
// sensors' names can be emptied to hide their rows. Activity calls and
// clear() go into the journal.
QtObject {
    id: control

    required property var journal

    component Param: QtObject {
        property string name
        property string value
    }

    readonly property QtObject position: QtObject {
        readonly property Param lat: Param { name: "Latitude"; value: "59°56'19.10268\" N" }
        readonly property Param lon: Param { name: "Longitude"; value: "30°18'50.92440\" E" }
        readonly property Param height: Param { name: "Height, m"; value: "8.378" }
        readonly property Param solution: Param { name: "Solution"; value: "RTK float" }
        readonly property Param age: Param { name: "Age of corrections, s"; value: "1.0" }
        readonly property Param refId: Param { name: "Reference station ID"; value: "0" }
    }
    readonly property QtObject rms: QtObject {
        readonly property Param rms: Param { name: "RMS, m"; value: "0.320" }
    }
    readonly property QtObject dop: QtObject {
        readonly property Param pdop: Param { name: "PDOP"; value: "1.5" }
        readonly property Param hdop: Param { name: "HDOP"; value: "0.9" }
        readonly property Param sats: Param { name: "Satellites used"; value: "13" }
    }
    readonly property QtObject velocity: QtObject {
        readonly property Param azimuth: Param { name: "Course, °"; value: "0.0" }
        readonly property Param velocity: Param { name: "Speed, m/s"; value: "0.01" }
    }
    readonly property QtObject heading: QtObject {
        readonly property Param value: Param { name: "Heading, °"; value: "86.5" }
    }
    readonly property QtObject temperature: QtObject {
        readonly property Param air: Param { name: "Air temperature, °C"; value: "21.2" }
    }
    readonly property QtObject humidity: QtObject {
        readonly property Param relative: Param { name: "Relative humidity, %"; value: "43.0" }
    }
    readonly property QtObject barometer: QtObject {
        readonly property Param pressure: Param { name: "Pressure, hPa"; value: "1013.3" }
    }
    readonly property QtObject clock: QtObject {
        readonly property Param time: Param { name: "Time (UTC)"; value: "11:17:11" }
        readonly property Param date: Param { name: "Date"; value: "14.12.2026" }
    }
    readonly property var sensors: [heading.value, temperature.air, humidity.relative, barometer.pressure]

    function update() {
        journal.add("meas.update")
    }

    function idle() {
        journal.add("meas.idle")
    }

    function clear() {
        journal.add("meas.clear")
    }
}
