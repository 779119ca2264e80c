pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The Velmar satellite rows and system headers: eleven cells, the status
// explained on a click, titles read again on a rebuild, and the model cleared
// when the list goes.
Item {
    id: root

    readonly property var standIn: mainModel

    width: 700
    height: 500

    FakeMain {
        id: device

        realModel: root.standIn
    }

    Item {
        id: holder

        width: 660
        height: 400
    }

    TestCase {
        name: "VelmarSatellites"
        when: windowShown

        readonly property var model: device.satellites

        function init() {
            device.clear()
        }

        function make() {
            model.remove(0, model.count)
            model.append(model.satellite({ satID: "12" }))
            model.append(model.satellite({ satID: "15", visibleStatus: false, status: "T" }))
            model.append(model.satellite({ systemText: "GLONASS", satID: "73", systemImage: "qrc:/assets/satellite_brown.svg" }))
            const component = device.component("qrc:/main/Qml/Velmar/Satellites/List.qml")
            compare(component.status, Component.Ready, component.errorString())
            const list = createTemporaryObject(component, holder, { model: model })
            verify(list)
            waitForRendering(list)
            return list
        }

        function row(list, id) {
            return Tree.find(list.contentItem, i => i.satID === id && i.widthCell !== undefined)
        }

        function header(list, section) {
            return Tree.find(list.contentItem, i => i.section === section && i.widthCell !== undefined)
        }

        // Left edges of the cells of a row or header, from the left.
        function cellLefts(item) {
            return item.children.filter(c => c.visible !== false && c.width > 0)
                .map(c => Math.round(c.x)).sort((a, b) => a - b)
        }

        function test_elevenCellsFillTheRowEdgeToEdge() {
            const list = make()
            // The row is as wide as the list its rows fit.
            compare(list.indicatorRoom, 0)
            compare(list.rowWidth, 660)
            const w = list.rowWidth / 11
            const expected = []
            for (let i = 0; i < 11; ++i)
                expected.push(Math.round(i * w))
            compare(cellLefts(row(list, "12")), expected)
            compare(cellLefts(header(list, "GPS")), expected)
            const texts = Tree.texts(row(list, "12"))
            compare(texts, ["12", "45", "90", "U", "41", "38", "35", "33"])
            const icon = Tree.find(row(list, "12"), i => String(i.source).indexOf("satellite_blue") >= 0)
            compare([icon.width, icon.height], [24, 24])
            verify(icon.x + icon.parent.x < w, "the icon stands in the first cell")
        }

        function test_anotherColumnCountKeepsTenCellsAtTheRight() {
            model.columns = 12
            const list = make()
            const w = (660 - list.indicatorRoom) / 12
            const lefts = cellLefts(row(list, "12"))
            compare(lefts[0], 0)
            compare(lefts.slice(1), [2, 3, 4, 5, 6, 7, 8, 9, 10, 11].map(i => Math.round(i * w)))
            model.columns = 11
        }

        function test_theHeaderNamesTheSystemAndItsSignals() {
            const list = make()
            const gps = header(list, "GPS")
            compare(Tree.texts(gps), ["GPS", "ID", "EL", "AZ", "ST", "G1", "G2", "G3", "G4", "G5", "G6"])
            // The signal columns are asked from 0 (the fake names index i "G" + (i + 1)).
            compare(device.only("snrAbbr:GPS").filter((c, n, all) => all.indexOf(c) === n).sort(),
                    [0, 1, 2, 3, 4, 5].map(i => "snrAbbr:GPS:" + i))
            const title = Tree.text(gps, "GPS")
            compare(title.font.pointSize, 11)
            compare(title.font.bold, true)
            compare(gps.color, root.standIn.collection.style.color.general.secondary)
            compare(Tree.text(gps, "ID").font.pointSize, root.standIn.collection.style.size.text.label)
            verify(header(list, "GLONASS"))
            compare(Tree.text(header(list, "GLONASS"), "GLO").x, 0)
        }

        function test_aRebuildReadsTheTitlesAgainButNotTheSignals() {
            const list = make()
            model.titles = { "GPS": "NAVSTAR", "GLONASS": "ГЛН" }
            device.clear()
            model.rebuildOccured()
            verify(Tree.text(header(list, "GPS"), "NAVSTAR"))
            verify(Tree.text(header(list, "GLONASS"), "ГЛН"))
            compare(device.only("snrAbbr"), [])
            compare(device.only("title").sort(), ["title:GLONASS", "title:GPS"])
            verify(Tree.text(header(list, "GPS"), "G1"), "the signal headings stay as read")
            model.titles = { "GPS": "GPS", "GLONASS": "GLO" }
        }

        function test_aHiddenSatelliteIsFaintAndStillExplained() {
            const list = make()
            compare(row(list, "12").opacity, 1)
            const faint = row(list, "15")
            compare(faint.opacity, 0.3)
            const status = Tree.text(faint, "T")
            mouseClick(status)
            // An empty explanation still ends with ": ".
            compare(device.only("statusDesc", "message"), ["statusDesc:T", "message:T: "])
            mouseClick(Tree.text(row(list, "12"), "U"))
            compare(device.only("message").pop(), "message:U: used in the position fix")
        }

        function test_theListClearsTheModelOnceWhenItGoes() {
            const list = make()
            compare(device.only("satellites.clear"), [])
            list.destroy()
            tryVerify(() => device.only("satellites.clear").length === 1)
            wait(50)
            compare(device.only("satellites.clear"), ["satellites.clear"])
        }
    }
}
