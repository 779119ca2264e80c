import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The Javad satellite rows: eleven cells per row under a header per system,
// a dimmed row for a satellite out of view, and the status explained on a click.
Item {
    id: root

    readonly property var standIn: mainModel

    width: 900
    height: 700

    FakeJavad {
        id: device

        realModel: root.standIn
    }

    Component {
        id: holderComponent

        Item {}
    }

    TestCase {
        name: "JavadSatellites"
        when: windowShown

        function satellite(system, id, visible, status, signals) {
            return { systemText: system, systemImage: "qrc:/assets/satellite_blue.svg", visibleStatus: visible,
                     satID: id, elevation: "45", azimuth: "120", status: status,
                     sn1: signals[0], sn2: signals[1], sn3: signals[2], sn4: signals[3], sn5: signals[4], sn6: signals[5] }
        }

        function init() {
            wait(1)
            device.fill(device.satellites, [
                satellite("gps", "08", true, "U", ["44", "", "", "40", "", ""]),
                satellite("gps", "12", false, "T", ["31", "", "", "", "", ""]),
                satellite("glo", "73", true, "U", ["38", "", "35", "", "", ""]),
            ])
            device.clear()
        }

        function make(width) {
            const component = device.component("qrc:/main/Qml/Javad/Satellites/List.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, root, { width: width || 660, height: 500 })
            const list = component.createObject(holder, { model: device.satellites })
            verify(list)
            tryVerify(() => list.itemAtIndex(2) !== null)
            return list
        }

        function cells(item) {
            return Tree.all(item, i => i.fontShift !== undefined)
        }

        function headers(list) {
            return Tree.all(list.contentItem, i => i.section !== undefined && i.widthCell !== undefined)
        }

        function test_aRowReadsLeftToRight() {
            const list = make()
            const row = list.itemAtIndex(0)
            const w = list.widthCell
            // Eleven equal cells in the row, as wide as the list its few
            // rows fit.
            compare(list.indicatorRoom, 0)
            compare(list.rowWidth, 660)
            fuzzyCompare(w, list.rowWidth / 11, 1e-9)
            const texts = cells(row).sort((a, b) => a.x - b.x)
            compare(texts.map(t => t.text), ["08", "45", "120", "U", "44", "", "", "40", "", ""])
            for (let i = 0; i < texts.length; ++i) {
                fuzzyCompare(texts[i].x, list.rowWidth - (10 - i) * w, 1e-9)
                compare(texts[i].width, w)
            }
            const icon = Tree.find(row, i => i.sourceSize !== undefined && i.source !== undefined)
            compare(String(icon.source), "qrc:/assets/satellite_blue.svg")
            // Centred in the first cell, on a whole pixel.
            fuzzyCompare(icon.mapToItem(row, icon.width / 2, 0).x, w / 2, 0.5)
        }

        function test_aSatelliteOutOfViewIsDimmed() {
            const list = make()
            compare(list.itemAtIndex(0).opacity, 1)
            compare(list.itemAtIndex(1).opacity, 0.3)
            device.satellites.setProperty(1, "visibleStatus", true)
            compare(list.itemAtIndex(1).opacity, 1)
        }

        function test_aClickOnTheStatusExplainsIt() {
            const list = make()
            const dimmed = list.itemAtIndex(1)
            const status = cells(dimmed).find(t => t.text === "T")
            mouseClick(status)
            compare(device.actions(), ["message:T: tracked"])
            device.clear()
            mouseClick(cells(dimmed).find(t => t.text === "12"))
            mouseClick(dimmed, 5, 5)
            compare(device.actions(), [])
        }

        function test_oneHeaderPerSystemWithItsOwnHeadings() {
            const list = make()
            const heads = headers(list)
            compare(heads.length, 2)
            const gps = heads.find(h => h.section === "gps")
            const glo = heads.find(h => h.section === "glo")
            const texts = h => cells(h).sort((a, b) => a.x - b.x).map(t => t.text)
            compare(texts(gps), ["GPS", "ID", "EL", "AZ", "ST", "L1", "L2", "L3", "L4", "L5", "L6"])
            compare(texts(glo), ["GLO", "ID", "EL", "AZ", "ST", "G1", "G2", "G3", "G4", "G5", "G6"])
            compare(cells(gps)[0].font.pointSize, 11)
            // Each heading over its column.
            const row = cells(list.itemAtIndex(0)).sort((a, b) => a.x - b.x)
            const head = cells(gps).sort((a, b) => a.x - b.x).slice(1)
            for (let i = 0; i < 10; ++i)
                compare(head[i].x, row[i].x)
        }

        function test_cellsFollowTheWidth() {
            const list = make()
            list.parent.width = 880
            const w = (880 - list.indicatorRoom) / 11
            fuzzyCompare(list.widthCell, w, 1e-9)
            const row = cells(list.itemAtIndex(2)).sort((a, b) => a.x - b.x)
            fuzzyCompare(row[0].x, w, 1e-9)
            fuzzyCompare(row[9].width, w, 1e-9)
        }

        function test_headingsInRussian() {
            const list = make()
            mainModel.collection.language.selectLanguage(1)
            const texts = cells(headers(list)[0]).map(t => t.text)
            mainModel.collection.language.selectLanguage(0)
            verify(texts.indexOf("ВЗ") >= 0 && texts.indexOf("АЗ") >= 0 && texts.indexOf("СТ") >= 0 && texts.indexOf("ID") >= 0,
                   texts.join(" "))
        }
    }
}
