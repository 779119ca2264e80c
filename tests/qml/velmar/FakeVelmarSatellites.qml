import QtQuick

// The Velmar satellite list as the rows use it: the roles of a row, the
// section texts, and every call written into `journal`.
ListModel {
    id: fake

    property int columns: 11
    property var journal: []
    property var titles: ({ "GPS": "GPS", "GLONASS": "GLO" })

    signal rebuildOccured()

    function update() { journal.push("satellites.update") }
    function idle() { journal.push("satellites.idle") }
    function onStartScrolling() {}
    function onStopScrolling() {}
    function clear() { journal.push("satellites.clear") }
    function title(section) {
        journal.push("title:" + section)
        return titles[section] ?? section
    }
    function snrAbbr(section, index) {
        journal.push("snrAbbr:" + section + ":" + index)
        return section.substring(0, 1) + (index + 1)
    }
    function statusDesc(status) {
        journal.push("statusDesc:" + status)
        return status === "U" ? "used in the position fix" : ""
    }

    function satellite(over) {
        const row = {
            systemText: "GPS", satID: "12", elevation: "45", azimuth: "90", status: "U",
            systemImage: "qrc:/assets/satellite_blue.svg", visibleStatus: true,
            snr1: "41", snr2: "38", snr3: "", snr4: "", snr5: "35", snr6: "33"
        }
        for (const key in over)
            row[key] = over[key]
        return row
    }
}
