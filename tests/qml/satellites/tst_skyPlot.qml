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

        function labels() {
            return Tree.all(plot, i => i.objectName === "horizontalLabel" || i.objectName === "verticalLabel")
        }

        // Every item under `item` in the order the scene draws them: siblings
        // by z, then as they stand among their parent's children; those
        // below zero under their parent.
        function paintOrder(item, out) {
            out = out || []
            const children = Array.from(item.children).map((child, index) => ({ child: child, index: index }))
                .sort((a, b) => a.child.z - b.child.z || a.index - b.index).map(entry => entry.child)
            for (const child of children.filter(c => c.z < 0))
                paintOrder(child, out)
            out.push(item)
            for (const child of children.filter(c => c.z >= 0))
                paintOrder(child, out)
            return out
        }

        // Whether the stroke of a ring (drawn inwards from its box's edge)
        // passes through a box, both in the plot's coordinates.
        function strokeCrosses(circle, b) {
            const c = box(circle)
            const outer = circle.width / 2
            const inner = outer - circle.border.width
            const dx = Math.max(b.x - c.cx, 0, c.cx - b.right)
            const dy = Math.max(b.y - c.cy, 0, c.cy - b.bottom)
            const far = Math.hypot(Math.max(Math.abs(b.x - c.cx), Math.abs(b.right - c.cx)),
                                   Math.max(Math.abs(b.y - c.cy), Math.abs(b.bottom - c.cy)))
            return Math.hypot(dx, dy) <= outer && far >= inner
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

        // Whether two boxes of the plot's coordinates overlap.
        function overlap(a, b) {
            return a.x < b.right && b.x < a.right && a.y < b.bottom && b.y < a.bottom
        }

        // Every ring label shows, also once the plot has taken in what
        // changed when the event loop next turns.
        function verifyAllLabelsShow(why) {
            wait(0)
            const all = labels()
            compare(all.length, 8)
            for (const text of all)
                verify(text.visible, text.text + " shows: " + why)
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
                // The plot clips: a satellite on its edge is nudged inwards
                // to stand whole, its number with it.
                { tag: "north horizon, whole within the plot", azimuth: 0, elevation: 0, x: 180, y: 0 },
                { tag: "south horizon, whole within the plot", azimuth: 180, elevation: 0, x: 180, y: 260 },
                { tag: "north, 5°, whole within the plot", azimuth: 0, elevation: 5, x: 180, y: 0 },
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

        function test_aSatelliteOnALabelLeavesEveryLabelShown_data() {
            // The disc is 300 px across: 1° of elevation is 1.67 px, a ring's
            // label is some 20 px high and an icon 40 px wide. `on`: the label
            // the satellite's icon or number then stands on.
            return [
                { tag: "no satellite", satellites: [] },
                { tag: "a satellite far from every label", satellites: [{ azimuth: 90, elevation: 45 }] },
                { tag: "an icon on the 30° west label", satellites: [{ azimuth: 270, elevation: 30 }],
                  on: [30, "horizontalLabel"] },
                { tag: "an icon on the 60° north label", satellites: [{ azimuth: 0, elevation: 60 }],
                  on: [60, "verticalLabel"] },
                { tag: "an icon on the horizon's west label", satellites: [{ azimuth: 270, elevation: 0 }],
                  on: [0, "horizontalLabel"] },
                { tag: "an icon nudged onto the horizon's north label", satellites: [{ azimuth: 0, elevation: 2 }],
                  on: [0, "verticalLabel"] },
                { tag: "an icon on the mask's east label", mask: 10, satellites: [{ azimuth: 90, elevation: 15 }],
                  on: ["mask", "horizontalLabel"] },
                { tag: "an icon on the mask's south label", mask: 10, satellites: [{ azimuth: 180, elevation: 12 }],
                  on: ["mask", "verticalLabel"] },
                { tag: "one of two satellites on it",
                  satellites: [{ azimuth: 90, elevation: 45 }, { satID: "07", azimuth: 270, elevation: 30 }],
                  on: [30, "horizontalLabel"] },
                { tag: "a satellite without signal, drawn faintly, on it",
                  satellites: [{ azimuth: 270, elevation: 30, visibleStatus: false }], on: [30, "horizontalLabel"] },
                { tag: "a satellite of a hidden system where it would stand",
                  satellites: [{ azimuth: 270, elevation: 30, systemVisible: false }] },
                { tag: "a satellite without a place, not drawn", strings: true,
                  satellites: [{ azimuth: "", elevation: "" }] },
                { tag: "a long number reaching onto it from an icon left of it",
                  satellites: [{ satID: "G01234567890", azimuth: 270, elevation: 10 }], on: [30, "horizontalLabel"] },
            ]
        }

        function test_aSatelliteOnALabelLeavesEveryLabelShown(data) {
            const model = data.strings ? texts : fake
            if (data.strings)
                plot.model = texts
            if (data.mask !== undefined)
                fake.elevationMaskUpdated(data.mask)
            for (const satellite of data.satellites)
                model.append(model.satellite(satellite))
            if (data.on) {
                // The satellite stands on the label, and is drawn over it.
                const text = label(rings()[data.on[0]], data.on[1])
                const icon = icons()[icons().length - 1]
                verify(icon.visible)
                const number = Tree.find(icon, i => i !== icon && i.text === icon.satID)
                verify(overlap(box(text), box(icon)) || overlap(box(text), box(number)), "the satellite stands on it")
                const order = paintOrder(plot)
                verify(order.indexOf(icon) > order.indexOf(text), "drawn over the label")
            }
            verifyAllLabelsShow(data.tag)
        }

        function test_labelsStayWhileSatellitesComeAndGo() {
            fake.append(fake.satellite({ satID: "01", azimuth: 270, elevation: 30 }))
            verifyAllLabelsShow("a satellite on the 30° west label")
            fake.setProperty(0, "elevation", 80)
            verifyAllLabelsShow("the satellite moved off")
            fake.setProperty(0, "elevation", 31)
            fake.append(fake.satellite({ satID: "02", azimuth: 0, elevation: 60 }))
            verifyAllLabelsShow("two satellites on two labels")
            fake.setProperty(1, "systemVisible", false)
            fake.setProperty(1, "systemVisible", true)
            verifyAllLabelsShow("a system hidden and shown again")
            fake.remove(1)
            fake.clear()
            fake.append(fake.satellite({ satID: "04", azimuth: 270, elevation: 0 }))
            verifyAllLabelsShow("the list emptied and filled again")
            texts.append(texts.satellite({ satID: "05", azimuth: "0", elevation: "0" }))
            plot.model = texts
            verifyAllLabelsShow("another model")
            plot.width = 800
            plot.height = 600
            verifyAllLabelsShow("the disc grown")
        }

        function test_eachRingIsDrawnWithItsLabelsOverTheRingsBefore_data() {
            // A mask report, and a fixed ring's label that the mask ring then
            // passes through, drawn over it.
            return [
                { tag: "before any report", report: null },
                { tag: "5°, across the horizon's labels", report: 5, crosses: [0, "horizontalLabel"] },
                { tag: "10°", report: 10, crosses: [0, "verticalLabel"] },
                { tag: "45°, across the 30° ring's labels", report: 45, crosses: [30, "horizontalLabel"] },
                { tag: "75°, across the 60° ring's labels", report: 75, crosses: [60, "horizontalLabel"] },
            ]
        }

        function test_eachRingIsDrawnWithItsLabelsOverTheRingsBefore(data) {
            if (data.report !== null)
                fake.elevationMaskUpdated(data.report)
            fake.append(fake.satellite({ azimuth: 90, elevation: 45 }))
            const r = rings()
            const order = paintOrder(plot)
            if (data.crosses) {
                const mask = circleOf(r["mask"])
                verify(mask.visible)
                const text = label(r[data.crosses[0]], data.crosses[1])
                verify(strokeCrosses(mask, box(text)), "the mask ring passes through the label")
                verify(order.indexOf(mask) > order.indexOf(text), "the mask ring is drawn over the label")
            }
            // 60°, 30°, the horizon, the mask: each ring's stroke, then its
            // two labels, then the next ring; the satellites over them all.
            const sequence = []
            for (const key of [60, 30, 0, "mask"])
                sequence.push(circleOf(r[key]), label(r[key], "horizontalLabel"), label(r[key], "verticalLabel"))
            sequence.push(icons()[0])
            for (let i = 1; i < sequence.length; ++i)
                verify(order.indexOf(sequence[i - 1]) < order.indexOf(sequence[i]),
                       "drawn in order at " + i + ": " + (sequence[i].text || sequence[i]))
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
