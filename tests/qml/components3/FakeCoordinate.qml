import QtQuick

// A coordinate model of the shape the position editor reads. Like the device
// model it takes what the editor writes as text, converts it, and refuses what
// it cannot represent, keeping its value. `writes` records every write the
// editor makes; `report()` changes values as the device would, unrecorded.
QtObject {
    id: model

    property var writes: []
    property var refused: []
    property bool settling: false

    property Angle lat: Angle {
        axis: "lat"
        limit: 90
        direction: Direction { values: ["N", "S"]; aliases: ["North", "South"] }
    }
    property Angle lon: Angle {
        axis: "lon"
        limit: 180
        direction: Direction { values: ["E", "W"]; aliases: ["East", "West"] }
    }
    property var alt: 0

    function report(target, member, value) {
        settling = true
        target[member] = value
        settling = false
    }

    // Converts a written value, or puts the kept one back.
    function take(target, member, ok, kept) {
        if (settling)
            return true
        writes = writes.concat([(target.axis ?? "model") + "." + member + "=" + target[member]])
        settling = true
        if (ok)
            target[member] = Number(target[member])
        else {
            refused = refused.concat([member])
            target[member] = kept
        }
        settling = false
        return ok
    }

    property var keptAlt: 0
    onAltChanged: {
        const v = Number(alt)
        if (take(model, "alt", String(alt).trim() !== "" && !isNaN(v), keptAlt))
            keptAlt = Number(alt)
    }

    component Direction: QtObject {
        property string name: "Direction"
        property int index: 0
        property var values: []
        property var aliases: []
        property var chosen: []

        function selected(index) {
            chosen = chosen.concat([index])
        }
    }

    component Angle: QtObject {
        id: angle

        required property string axis
        required property int limit
        required property QtObject direction
        property var degree: 0
        property var minute: 0
        property var second: 0
        property var kept: ({ "degree": 0, "minute": 0, "second": 0 })

        function whole(value, top) {
            const v = Number(value)
            return String(value).trim() !== "" && Number.isInteger(v) && v >= 0 && v <= top
        }

        function settle(member, ok) {
            if (model.take(angle, member, ok, kept[member]))
                kept[member] = Number(angle[member])
        }

        onDegreeChanged: settle("degree", whole(degree, limit))
        onMinuteChanged: settle("minute", whole(minute, 59))
        onSecondChanged: {
            const v = Number(second)
            settle("second", String(second).trim() !== "" && v >= 0 && v < 60)
        }
    }
}
