pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The Sino satellites table: per system a header naming the system and its
// five signals, per satellite nine cells that line up under the header's.
Item {
    id: root

    width: 630
    height: 500

    readonly property var programModel: mainModel

    FakeSino {
        id: device

        realModel: root.programModel
    }

    ListModel {
        id: satellites

        property int columns: 9
        property var asked: []

        function title(section) {
            asked.push("title:" + section)
            return { GPS: "GPS", BDS: "BeiDou Navigation Satellite System (China)" }[section] ?? section
        }
        function freqAbbr(section, index) {
            asked.push("freq:" + section + ":" + index)
            return section === "GPS" ? ["L1", "L2", "L5", "", ""][index - 1] : "B" + index
        }
        function onStartScrolling() { device.log("start") }
        function onStopScrolling() { device.log("stop") }
        function update() { device.log("update") }
        function idle() { device.log("idle") }
        function clear() { device.log("clear") }
    }

    TestCase {
        name: "SinoSatellites"
        when: windowShown

        function init() {
            satellites.clear()
            satellites.asked = []
            const rows = [["GPS", "5", 45, 120, "44", "40", "", "", ""], ["GPS", "12", 8, 300, "31", "", "", "", ""],
                          ["BDS", "27", 70, 15, "46", "43", "41", "39", "38"]]
            for (const [system, id, el, az, s1, s2, s3, s4, s5] of rows)
                satellites.append({ systemText: system, systemImage: "qrc:/assets/satellite_blue.svg", satID: id,
                                    elevation: el, azimuth: az, snr1: s1, snr2: s2, snr3: s3, snr4: s4, snr5: s5,
                                    status: "N" })
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Sino/Satellites/List.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, root)
            const list = component.createObject(holder, { model: satellites })
            verify(list)
            waitForRendering(list)
            return list
        }

        Component {
            id: holderComponent
            Item { width: root.width; height: root.height }
        }

        function headers(list) {
            return Tree.all(list.contentItem, i => i.section !== undefined && i.visible)
        }

        function cells(item) {
            return item.children.filter(i => i.elide !== undefined)
        }

        function test_rowsShowTheirNineCells() {
            const list = make()
            const row = list.itemAtIndex(0)
            // The sections' heads make the table taller than the view: the
            // rows leave the indicator its gutter and share what is left,
            // but the title over the icons keeps the width of its widest
            // word ("Navigation") and half a space of the rows' type on
            // either side, which is more than an equal share here.
            const gutter = Tree.find(list, i => i.gutter !== undefined && i.orientation === Qt.Vertical).gutter
            verify(gutter > 0, "the indicator shows")
            const width = root.width - gutter
            const cell = list.widthCell
            titleMetrics.font = Qt.font({ family: Qt.application.font.family,
                                          pointSize: programModel.collection.style.size.text.label })
            const space = titleMetrics.advanceWidth(" ")
            titleMetrics.font = Qt.font({ family: Qt.application.font.family, pointSize: 11, bold: true })
            fuzzyCompare(cell, (width - Math.ceil(titleMetrics.advanceWidth("Navigation")) - 1 - space) / 8, 1e-9)
            verify(cell < width / 9)
            compare(row.width, width)
            compare(row.height, programModel.collection.style.size.height.cell)
            compare(cells(row).map(c => c.text), ["5", "45", "120", "44", "40", "", "", ""])
            const icon = Tree.find(row, i => i.sourceSize !== undefined)
            compare(String(icon.source), "qrc:/assets/satellite_blue.svg")
            compare(icon.width, 24)
            compare(icon.parent.x, 0)
            fuzzyCompare(icon.parent.width, cell, 1e-9)
            // Centred on a whole pixel.
            fuzzyCompare(icon.x + icon.width / 2, cell / 2, 0.5)
            cells(row).forEach((c, i) => {
                fuzzyCompare(c.width, cell, 1e-9)
                fuzzyCompare(c.x, width - cell * (8 - i), 1e-9)
            })
            compare(row.opacity, 1)
        }

        FontMetrics {
            id: titleMetrics
        }

        function test_aHeaderPerSystem() {
            const list = make()
            const [gps, bds] = headers(list)
            compare(gps.section, "GPS")
            verify(Qt.colorEqual(gps.color, programModel.collection.style.color.general.secondary))
            compare(cells(gps).map(c => c.text), ["GPS", "ID", "EL", "AZ", "L1", "L2", "L5", "", ""])
            // The title reaches to the first heading; the headings stand as the rows' cells.
            compare(cells(gps)[0].x, 0)
            compare(cells(gps)[0].width, cells(gps)[1].x)
            cells(gps).slice(1).forEach((c, i) => fuzzyCompare(c.x, gps.width - list.widthCell * (8 - i), 1e-9))
            compare(cells(gps)[0].font.pointSize, 11)
            compare(cells(gps)[1].font.pointSize, programModel.collection.style.size.text.label)
            compare(bds.section, "BDS")
            compare(cells(bds).slice(4).map(c => c.text), ["B1", "B2", "B3", "B4", "B5"])
            const title = cells(bds)[0]
            verify(title.lineCount <= 2 && title.truncated, "a long title wraps to two lines and is elided")
            for (const i of [1, 2, 3, 4, 5])
                verify(satellites.asked.includes("freq:GPS:" + i))
        }

        function test_theHeaderReadsInRussian() {
            programModel.collection.language.selectLanguage(1)
            const list = make()
            compare(cells(headers(list)[0]).slice(1, 4).map(c => c.text), ["ID", "ВЗ", "АЗ"])
            programModel.collection.language.selectLanguage(0)
        }

        function test_destroyingTheTableCallsNothing() {
            const list = make()
            device.clear()
            list.destroy()
            wait(0)
            compare(device.calls, [])
        }
    }
}
