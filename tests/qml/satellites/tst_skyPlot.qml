import QtQuick
import QtTest
import "qrc:/main/Qml/Satellites/Map" as Map
import "../shared/Tree.js" as Tree

// The sky plot's geometry: the disc, the rings and their labels, the mask
// ring, and where each satellite's icon stands.
Item {
    id: root

    width: 800
    height: 600

    FakeSatellites { id: fake }
    FakeSatellites { id: texts }

    Component {
        id: plotComponent
        Map.SkyPlot {
            width: 400
            height: 300
        }
    }

    TestCase {
        name: "SkyPlot"
        when: windowShown

        property var plot: null

        function init() {
            fake.clear()
            texts.clear()
            plot = createTemporaryObject(plotComponent, root, { model: fake })
        }

        function icons() {
            return Tree.all(plot, i => i.setSatPos !== undefined)
        }

        function rings() {
            const out = {}
            for (const ring of Tree.all(plot, i => i.staticCircle !== undefined))
                out[ring.staticCircle ? ring.degrees : "mask"] = ring
            return out
        }

        function circleOf(ring) {
            return Tree.find(ring, i => i !== ring && i.border !== undefined)
        }

        function label(ring, name) {
            return Tree.find(ring, i => i.objectName === name)
        }

        // A rectangle in the sky plot's coordinates.
        function box(item) {
            const p = item.mapToItem(plot, 0, 0)
            return { x: p.x, y: p.y, right: p.x + item.width, bottom: p.y + item.height,
                     cx: p.x + item.width / 2, cy: p.y + item.height / 2 }
        }

        function test_theDiscFillsTheSmallerSide() {
            compare(plot.xCenter, 200)
            compare(plot.yCenter, 150)
            compare(plot.radius, 150)
            const r = rings()
            compare(circleOf(r[60]).width, 100)
            compare(circleOf(r[30]).width, 200)
            compare(circleOf(r[60]).border.width, 1)
            verify(circleOf(r[60]).visible && circleOf(r[30]).visible)
            verify(!circleOf(r[0]).visible, "the horizon is the disc's border")
            plot.width = 300
            plot.height = 500
            compare(plot.xCenter, 150)
            compare(plot.yCenter, 250)
            compare(plot.radius, 150)
        }

        function test_fixedRingsAreLabelledInsideTheirWestAndNorthPoints() {
            const r = rings()
            for (const degrees of [60, 30, 0]) {
                const ring = box(circleOf(r[degrees]))
                const west = box(label(r[degrees], "horizontalLabel"))
                const north = box(label(r[degrees], "verticalLabel"))
                compare(west.x, ring.x + 4, degrees + "° west")
                fuzzyCompare(west.cy, ring.cy, 0.5)
                compare(north.y, ring.y + 4, degrees + "° north")
                fuzzyCompare(north.cx, ring.cx, 0.5)
                compare(label(r[degrees], "verticalLabel").text, degrees + "\u00B0")
            }
        }

        function test_satelliteIconsStandOnTheirAzimuthAndElevation_data() {
            return [
                { tag: "east, 30°", azimuth: 90, elevation: 30, x: 280, y: 130 },
                { tag: "south, 60°", azimuth: 180, elevation: 60, x: 180, y: 180 },
                { tag: "zenith", azimuth: 123, elevation: 90, x: 180, y: 130 },
                { tag: "north-east, 45°", azimuth: 45, elevation: 45, x: 233.033, y: 76.967 },
                { tag: "west horizon", azimuth: 270, elevation: 0, x: 30, y: 130 },
                { tag: "north horizon, half cut off", azimuth: 0, elevation: 0, x: 180, y: -20 },
            ]
        }

        function test_satelliteIconsStandOnTheirAzimuthAndElevation(data) {
            fake.append(fake.satellite({ azimuth: data.azimuth, elevation: data.elevation }))
            const icon = icons()[0]
            compare(icon.height, 40)
            fuzzyCompare(icon.x, data.x, 0.01)
            fuzzyCompare(icon.y, data.y, 0.01)
        }

        function test_iconsFollowTheirRowsAndTheWindow() {
            fake.append(fake.satellite({ azimuth: 90, elevation: 30 }))
            const icon = icons()[0]
            fake.setProperty(0, "elevation", 60)
            fake.setProperty(0, "azimuth", 180)
            fuzzyCompare(icon.x, 180, 0.01)
            fuzzyCompare(icon.y, 180, 0.01)
            plot.width = 600
            fuzzyCompare(icon.x, 280, 0.01)
            fuzzyCompare(icon.y, 180, 0.01)
            plot.height = 400
            fuzzyCompare(icon.x, 280, 0.01)
            fuzzyCompare(icon.y, 200 - 20 + 200 / 3, 0.01)
            // The ring of an elevation passes through the icon's centre (the
            // rings are centred on whole pixels).
            const ring = box(circleOf(rings()[60]))
            fuzzyCompare(icon.y + 20, ring.bottom, 0.5)
        }

        function test_iconsShowTheirState() {
            fake.append(fake.satellite({ satID: "07", visibleStatus: false }))
            fake.append(fake.satellite({ satID: "21", systemVisible: false }))
            fake.append(fake.satellite({ satID: "<b>33</b>", systemColor: "#8a5528" }))
            const all = icons()
            compare(all.length, 3)
            compare(all[0].opacity, 0.1)
            verify(all[0].visible, "a satellite without signal is drawn faintly")
            compare(Tree.texts(all[0]), ["07"])
            verify(!all[1].visible, "a hidden system's satellites are not drawn")
            compare(all[2].opacity, 1)
            compare(String(all[2].source), "qrc:/assets/satellite_blue.svg")
            const id = Tree.find(all[2], i => i.text === "<b>33</b>")
            verify(id, "an identifier is shown as it came")
            compare(id.textFormat, Text.PlainText)
            compare(String(id.color), "#8a5528")
            compare(id.font.pointSize, 9)
            fake.remove(0)
            compare(icons().length, 2)
        }

        function test_aSatelliteWithoutPlaceIsNotPlaced() {
            // Degrees may come as text; an empty text is a place the receiver
            // does not know yet.
            texts.append(texts.satellite({ satID: "05", elevation: "", azimuth: "" }))
            texts.append(texts.satellite({ satID: "06", elevation: "30", azimuth: "90" }))
            plot.model = texts
            const all = icons()
            compare(all.length, 2)
            verify(!all[0].visible)
            verify(all[1].visible)
            fuzzyCompare(all[1].x, 280, 0.01)
            fuzzyCompare(all[1].y, 130, 0.01)
        }

        function test_theMaskRingFollowsTheReports_data() {
            // Ring diameter for S = 300, drawn or not, and where its labels end.
            return [
                { tag: "before any report", report: null, diameter: 303.333, drawn: false, text: "-1\u00B0" },
                { tag: "10°", report: 10, diameter: 266.667, drawn: true, text: "10\u00B0" },
                { tag: "0°", report: 0, diameter: 300, drawn: false, text: "0\u00B0" },
                { tag: "90°", report: 90, diameter: 0, drawn: true, text: "90\u00B0" },
                { tag: "-20°, a Sino cut-off", report: -20, diameter: 366.667, drawn: false, text: "-20\u00B0" },
            ]
        }

        function test_theMaskRingFollowsTheReports(data) {
            if (data.report !== null)
                fake.elevationMaskUpdated(data.report)
            const ring = rings()["mask"]
            const circle = circleOf(ring)
            fuzzyCompare(circle.width, data.diameter, 0.01)
            compare(circle.visible, data.drawn)
            compare(circle.border.width, 4)
            const east = box(label(ring, "horizontalLabel"))
            const south = box(label(ring, "verticalLabel"))
            const c = box(circle)
            fuzzyCompare(east.right, c.right - 6, 0.01)
            fuzzyCompare(east.cy, 150, 0.5)
            fuzzyCompare(south.bottom, c.bottom - 4, 0.01)
            fuzzyCompare(south.cx, 200, 0.5)
            compare(label(ring, "horizontalLabel").text, data.text)
            compare(label(ring, "verticalLabel").text, data.text)
        }

        function test_withoutAModelTheRingsRemain() {
            const bare = createTemporaryObject(plotComponent, root, { model: undefined })
            verify(bare)
            compare(Tree.all(bare, i => i.setSatPos !== undefined).length, 0)
            const shown = Tree.texts(bare)
            for (const text of ["60\u00B0", "30\u00B0", "0\u00B0", "-1\u00B0"])
                verify(shown.indexOf(text) >= 0, text)
        }
    }
}
