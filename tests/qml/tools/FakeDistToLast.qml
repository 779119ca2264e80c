import QtQml
import "../components3" as Components3

// A distance-to-last model recording every call in `journal`; Start and Stop
// act as the device model does, through `process.active`.
QtObject {
    id: model

    required property var journal
    property bool expanded: true

    signal interruptedByTimeout()

    property Components3.FakeCoordinate position: Components3.FakeCoordinate {}

    property QtObject process: QtObject {
        property bool active: false
        property real dist2d: 0
        property real dist3d: 0
        property var azimuth: ""
        property var solution: ""
    }

    function update() {
        journal.add("update")
    }

    function idle() {
        journal.add("idle")
    }

    function autoPos() {
        journal.add("autoPos")
    }

    function startProcess() {
        journal.add("startProcess")
        process.active = true
    }

    function stopProcess() {
        journal.add("stopProcess")
        process.active = false
    }
}
