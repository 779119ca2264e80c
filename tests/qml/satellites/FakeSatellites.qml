import QtQuick

// A family's satellite list model as the pages use it: rows with the roles of
// the sky plot and the tables, and every call written into `calls`.
ListModel {
    id: fake

    property int columns: 11
    property var calls: []
    // Another journal that gets the calls too, to see their order among other events.
    property var journal: null
    // What a call of onStopScrolling() found in the list, when one is given.
    property var list: null

    signal elevationMaskUpdated(int value)

    function log(text) {
        calls.push(text)
        if (journal)
            journal.push(text)
    }

    function update() { log("update") }
    function idle() { log("idle") }
    function onStartScrolling() { log("start") }
    function onStopScrolling() { log("stop@" + (list ? list.indexAtPos : "")) }
    function setElevationMask(degrees) { log("mask:" + degrees) }

    // A satellite row; `over` replaces any default.
    function satellite(over) {
        const row = {
            systemText: "GPS", satID: "12", elevation: 45, azimuth: 90,
            systemImage: "qrc:/assets/satellite_blue.svg", systemColor: "#1f5fc4",
            systemVisible: true, visibleStatus: true, status: "U"
        }
        for (const key in over)
            row[key] = over[key]
        return row
    }
}
