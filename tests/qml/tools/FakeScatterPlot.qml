import QtQml

// A scatter-plot model of the shape the tool reads, recording every call in
// `journal`: "start", "stop", "clear", and "pick <chart> <color> <x> <y>".
QtObject {
    id: model

    required property var journal
    property bool active: false

    signal interruptByTime()
    signal interruptedByTimeout()

    function start() {
        journal.add("start")
        active = true
    }

    function stop() {
        journal.add("stop")
        active = false
    }

    function clear() {
        journal.add("clear")
    }

    property Chart plane: Chart {
        name: "plane"
        xAxis: Axis {}
        yAxis: Axis {}
    }

    property Chart height: Chart {
        name: "height"
        xAxis: Axis {
            min: new Date(Date.UTC(2024, 4, 1, 12, 0))
            max: new Date(Date.UTC(2024, 4, 1, 12, 0))
        }
        yAxis: Axis {}
    }

    property QtObject info: QtObject {
        property bool selection: false
        property string lat: "59°56'19.07160\" N"
        property string lon: "30°18'50.86836\" E"
        property string hgt: "8.250"
        property string sol: "RTK fixed"
        property string time: "2024-05-01 10:00:01"
    }

    component Axis: QtObject {
        property var min: 0
        property var max: 0
        property string duration: "0.0"
    }

    component Chart: QtObject {
        required property string name
        required property QtObject xAxis
        required property QtObject yAxis

        signal addSeries(var series)

        function selectByPos(color, x, y) {
            model.journal.add("pick " + name + " " + color + " " + x + " " + y)
        }
    }
}
