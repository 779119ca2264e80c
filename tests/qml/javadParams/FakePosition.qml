import QtQml

// A reference position as the block takes it: the coordinate-system choice
// and two points in both forms. Every member counts the writes it receives.
QtObject {
    id: control

    component Choice: QtObject {
        property string name
        property int index: 0
        property var values: []
        property var aliases: []
        property int selections: 0

        function selected(index) {
            ++selections
        }
    }

    component Coord: QtObject {
        id: coord

        property var hemispheres: ["N", "S"]
        property var degree: 55
        property var minute: 45
        property var second: 4.4784
        property int writes: 0
        readonly property Choice direction: Choice {
            name: "Direction"
            values: coord.hemispheres
            aliases: coord.hemispheres[0] === "N" ? ["North", "South"] : ["East", "West"]
        }

        onDegreeChanged: ++writes
        onMinuteChanged: ++writes
        onSecondChanged: ++writes
    }

    component Xyz: QtObject {
        property var x: 2849840.5571
        property var y: 2196132.83
        property var z: 5249035.5979
        property int writes: 0

        onXChanged: ++writes
        onYChanged: ++writes
        onZChanged: ++writes
    }

    component Geo: QtObject {
        readonly property Coord lat: Coord {}
        readonly property Coord lon: Coord {
            degree: 37
            minute: 37
            second: 6.3228
            hemispheres: ["E", "W"]
        }
        property var alt: 158.213
        property int writes: 0

        onAltChanged: ++writes
    }

    component Point: QtObject {
        readonly property Xyz xyz: Xyz {}
        readonly property Geo geo: Geo {}
    }

    readonly property Choice csType: Choice {
        name: "Coordinate System Type"
        values: ["Geodetic", "Cartesian"]
    }
    readonly property Point apc: Point {}
    readonly property Point arp: Point {}
}
