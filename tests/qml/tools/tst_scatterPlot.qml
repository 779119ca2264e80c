import QtQuick
import QtGraphs
import QtTest
import "../components2" as Fakes
import "../shared/Tree.js" as Tree

// The scatter-plot tool over a model that records what the tool asks of it:
// Start/Stop, the model's interruptions, the charts' titles and labels, the
// series it is handed, picking a point, and the information panel's room.
Item {
    id: root

    width: 800
    height: 900

    readonly property var programModel: mainModel

    Fakes.Journal {
        id: recorder
    }

    Fakes.FakeDevice {
        id: device

        realModel: root.programModel
    }

    Component {
        id: modelComponent

        FakeScatterPlot {
            journal: recorder
        }
    }

    Component {
        id: seriesComponent

        ScatterSeries {}
    }

    SignalSpy {
        id: errors

        target: device.mainModel
        signalName: "error"
    }

    TestCase {
        id: test

        name: "ScatterPlot"
        when: windowShown

        property var model: null
        property var tool: null
        property var tools: []

        function init() {
            recorder.clear()
            errors.clear()
            model = createTemporaryObject(modelComponent, root)
            tool = makeTool(model)
        }

        // Tools go before their models, as pages go before the device model.
        function cleanup() {
            tools.forEach(t => t.destroy())
            tools = []
            wait(0)
        }

        function makeTool(forModel) {
            const component = device.component("qrc:/main/Qml/Tools/ScatterPlot.qml")
            compare(component.status, Component.Ready, component.errorString())
            const made = component.createObject(root, { model: forModel, width: 800, height: 900 })
            verify(made)
            tools.push(made)
            return made
        }

        function views(item) {
            return Tree.all(item, i => i.axisX !== undefined && i.addSeries !== undefined)
        }

        function button(item) {
            return Tree.find(item, i => i.started !== undefined)
        }

        function infoPanel(item) {
            return Tree.find(item, i => i.model === test.model.info && i.implicitHeight !== undefined)
        }

        function series(props) {
            return createTemporaryObject(seriesComponent, root, props)
        }

        function test_startAndStopFollowActive() {
            const action = button(tool)
            compare(action.text, "Start")
            compare(action.width, tool.width / 2)
            compare(action.mapToItem(tool, 0, action.height).y, tool.height - 2)
            mouseClick(action)
            compare(recorder.entries, ["start"])
            compare(action.text, "Stop")
            mouseClick(action)
            compare(recorder.entries, ["start", "stop"])
            compare(action.text, "Start")
            // The model may change it on its own.
            model.active = true
            compare(action.text, "Stop")
        }

        function test_interruptions() {
            model.active = true
            model.interruptByTime()
            compare(errors.count, 1)
            compare(errors.signalArguments[0][0], "Scatter plot logging was interrupted after the specified time")
            compare(recorder.entries, [])

            model.interruptedByTimeout()
            compare(errors.count, 2)
            compare(errors.signalArguments[1][0], "Interrupted by timeout")
            compare(recorder.entries, ["stop"])
        }

        function test_destruction_data() {
            return [
                { tag: "while running: stop, then clear", active: true, calls: ["stop", "clear"] },
                { tag: "while stopped: the points stay", active: false, calls: [] },
            ]
        }

        function test_destruction(data) {
            model.active = data.active
            tools = []
            tool.destroy()
            wait(0)
            compare(recorder.entries, data.calls)
        }

        function test_planeTitles_data() {
            return [
                { tag: "one position", lon: [30.31413, 30.31413], lat: [59.93863, 59.93863],
                  x: "0.000", y: "0.000", xLabels: false, yLabels: false },
                { tag: "a longitude degree at 60 N is half a latitude degree", lon: [30, 30.00001], lat: [60, 60],
                  x: "0.555", y: "0.000", xLabels: true, yLabels: false },
                { tag: "on the equator", lon: [10, 10.00001], lat: [0, 0], x: "1.110", y: "0.000", xLabels: true, yLabels: false },
                { tag: "three decimals", lon: [0, 0], lat: [-0.0000225, 0.0000225], x: "0.000", y: "4.995",
                  xLabels: false, yLabels: true },
                { tag: "the mean latitude of the range", lon: [100, 100.001], lat: [-80, -40], x: "55.500", y: "4440000.000",
                  xLabels: true, yLabels: true },
            ]
        }

        function test_planeTitles(data) {
            model.plane.xAxis.min = data.lon[0]
            model.plane.xAxis.max = data.lon[1]
            model.plane.yAxis.min = data.lat[0]
            model.plane.yAxis.max = data.lat[1]
            const plane = views(tool)[0]
            compare(plane.axisX.titleText, "Longitude, scatter\n" + data.x + " m")
            compare(plane.axisY.titleText, "Latitude, scatter\n" + data.y + " m")
            compare(plane.axisX.labelsVisible, data.xLabels)
            compare(plane.axisY.labelsVisible, data.yLabels)
            compare(plane.axisX.labelDecimals, 8)
            // One tick at each end of the range.
            compare(plane.axisX.tickAnchor, data.lon[0])
            compare(plane.axisX.tickInterval, data.lon[1] - data.lon[0])
            verify(!plane.axisX.gridVisible)
        }

        function test_heightTitles_data() {
            const noon = Date.UTC(2024, 4, 1, 12, 0)
            return [
                { tag: "heights and time spread", h: [8, 12.995], t: [noon, noon + 300000], duration: "5.0",
                  title: "4.995", heightLabels: true, timeLabels: true },
                { tag: "time passes, the height stands", h: [8.35, 8.35], t: [noon, noon + 60000], duration: "1.0",
                  title: "0.000", heightLabels: false, timeLabels: true },
                { tag: "a single fix", h: [8.35, 8.35], t: [noon, noon], duration: "0.0",
                  title: "0.000", heightLabels: false, timeLabels: false },
            ]
        }

        function test_heightTitles(data) {
            const axes = model.height
            axes.yAxis.min = data.h[0]
            axes.yAxis.max = data.h[1]
            axes.xAxis.min = new Date(data.t[0])
            axes.xAxis.max = new Date(data.t[1])
            axes.xAxis.duration = data.duration
            const chart = views(tool)[1]
            compare(chart.axisY.titleText, "Height, scatter\n" + data.title + " m")
            compare(chart.axisX.titleText, "Time (UTC), duration\n" + data.duration + " min")
            compare(chart.axisY.labelsVisible, data.heightLabels)
            compare(chart.axisX.labelsVisible, data.timeLabels)
            compare(chart.axisX.labelFormat, "hh:mm")
            // The time axis dresses like the height axis.
            compare(chart.axisX.titleColor, chart.axisY.titleColor)
            compare(chart.axisX.titleFont.pointSize, 10)
            verify(chart.axisX.titleFont.bold)
            verify(!chart.axisX.gridVisible)
        }

        function test_seriesFromTheModelAreShown() {
            const early = series({})
            model.plane.addSeries(early) // before the view: not taken
            const later = createTemporaryObject(modelComponent, root)
            verify(later)
            const before = series({})
            later.plane.addSeries(before)
            const tool2 = makeTool(later)
            const [plane, height] = views(tool2)
            verify(!plane.hasSeries(before))

            const s = series({})
            later.plane.addSeries(s)
            verify(plane.hasSeries(s))
            verify(!height.hasSeries(s))
            verify(s.pointDelegate !== null)
            const h = series({})
            later.height.addSeries(h)
            verify(height.hasSeries(h))
        }

        function test_pickingAPoint_data() {
            return [
                { tag: "a point", selected: false, size: 6, border: 0 },
                { tag: "the selected point passes its own colour, not the highlight", selected: true, size: 14, border: 2 },
            ]
        }

        function test_pickingAPoint(data) {
            model.plane.xAxis.max = 10
            model.plane.yAxis.max = 10
            const s = series({ color: "#1f77b4", selectedColor: "#ffc107" })
            s.append(2.5, 7.25)
            model.plane.addSeries(s)
            if (data.selected)
                s.selectPoint(0)
            let point = null
            tryVerify(() => (point = Tree.find(views(tool)[0], i => i.pointValueX !== undefined)) !== null, 3000,
                      "the view made a marker for the point")
            tryCompare(point, "pointValueY", 7.25)
            compare(point.pointSelected, data.selected)
            compare(point.width, data.size)
            compare(point.radius, point.width) // a circle: the corners are as round as they go
            compare(point.border.width, data.border)
            compare(String(point.color), data.selected ? "#ffc107" : "#1f77b4")
            if (data.selected)
                compare(String(point.border.color), String(root.programModel.collection.style.color.general.primary))
            mouseClick(point)
            compare(recorder.entries, ["pick plane #1f77b4 2.5 7.25"])
        }

        function test_informationPanelTakesRoomWhileSelected() {
            const [plane, height] = views(tool)
            const action = button(tool)
            const info = infoPanel(tool)
            // The button's top where the charts and the panel stand.
            const top = action.mapToItem(info.parent, 0, 0).y
            verify(!info.visible)
            const tall = plane.height + height.height
            // Without the panel the charts end 2 above the button.
            compare(height.mapToItem(tool, 0, height.height).y, top - 2 - 4)

            model.info.selection = true
            verify(info.visible)
            compare(info.y + info.height, top - 4)
            compare(info.width, tool.width)
            verify(info.height > 0)
            compare(plane.height + height.height, tall - info.height - 4)
            compare(height.mapToItem(tool, 0, height.height).y, info.y - 2 - 4)
            verify(Tree.text(info, "RTK fixed"))

            model.info.selection = false
            compare(plane.height + height.height, tall)
        }
    }
}
