import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The measurements panel: its rows, the sensor block that closes up behind
// the last sensor shown, and the polling of its model.
Item {
    id: root

    width: 400
    height: 900

    readonly property var programModel: mainModel

    Journal {
        id: recorder
    }

    FakeMain {
        id: device

        realModel: root.programModel
        journal: recorder
    }

    Component {
        id: measModel

        MeasModel {
            journal: recorder
        }
    }

    TestCase {
        name: "VelmarMeas"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property real cell: mainModel.collection.style.size.height.cell

        // Models outlive the panels made on them, as the device model's do.
        property var models: []

        function init() {
            models.forEach(model => model.destroy())
            models = []
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            device.deviceConnected = false
            recorder.clear()
        }

        function makeModel() {
            const model = measModel.createObject(root)
            models.push(model)
            return model
        }

        function makePanel(model, page) {
            const component = device.component("qrc:/main/Qml/Velmar/ReceiverParams/Meas.qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, root,
                                                { width: 360, page: page ?? Enums.LastActivePage.ReceiverParams, model: model })
            verify(panel)
            return panel
        }

        function row(panel, param) {
            return Tree.find(panel, item => item.param === param)
        }

        // Where a row sits in the panel, in cells.
        function cellOf(panel, param) {
            return row(panel, param).mapToItem(panel, 0, 0).y / cell
        }

        function test_rowsAndTheirValueColumns() {
            const model = makeModel()
            const panel = makePanel(model)
            const rows = [
                [model.position.lat, 0.6], [model.position.lon, 0.6], [model.position.height, 0.5],
                [model.position.solution, 0.5], [model.rms.rms, 0.5], [model.dop.pdop, 0.5], [model.dop.hdop, 0.5],
                [model.dop.sats, 0.2], [model.position.age, 0.3], [model.position.refId, 0.5],
                [model.velocity.azimuth, 0.5], [model.velocity.velocity, 0.5],
                [model.heading.value, 0.2], [model.temperature.air, 0.2], [model.humidity.relative, 0.2],
                [model.barometer.pressure, 0.2], [model.clock.time, 0.5], [model.clock.date, 0.5],
            ]
            rows.forEach(([param, share], at) => {
                const item = row(panel, param)
                verify(item, param.name)
                compare(cellOf(panel, param), at, param.name)
                compare(item.width, panel.width, param.name)
                compare(item.widthValue, panel.width * share, param.name)
                verify(Tree.text(item, param.name), param.name)
                verify(Tree.text(item, param.value), param.value)
            })
            compare(panel.height, 18 * cell)
        }

        function test_sensorBlockClosesUpBehindTheLastSensorShown_data() {
            // Sensors hidden (by index: heading, air, humidity, pressure); the
            // cell of the time row; the cells of the sensor rows still shown.
            return [
                { tag: "all shown", hidden: [], time: 16, shown: [[0, 12], [1, 13], [2, 14], [3, 15]] },
                { tag: "none shown", hidden: [0, 1, 2, 3], time: 12, shown: [] },
                { tag: "heading hidden", hidden: [0], time: 16, shown: [[1, 13], [2, 14], [3, 15]] },
                { tag: "a middle one hidden", hidden: [2], time: 16, shown: [[0, 12], [1, 13], [3, 15]] },
                { tag: "the last two hidden", hidden: [2, 3], time: 14, shown: [[0, 12], [1, 13]] },
                { tag: "only the first", hidden: [1, 2, 3], time: 13, shown: [[0, 12]] },
            ]
        }

        function test_sensorBlockClosesUpBehindTheLastSensorShown(data) {
            const model = makeModel()
            data.hidden.forEach(i => model.sensors[i].name = "")
            const panel = makePanel(model)
            compare(cellOf(panel, model.clock.time), data.time)
            compare(cellOf(panel, model.clock.date), data.time + 1)
            compare(panel.height, (data.time + 2) * cell)
            data.shown.forEach(([sensor, at]) => {
                verify(row(panel, model.sensors[sensor]).visible)
                compare(cellOf(panel, model.sensors[sensor]), at)
            })
            data.hidden.forEach(i => verify(!row(panel, model.sensors[i]).visible))
        }

        function test_sensorRowFollowsItsName() {
            const model = makeModel()
            model.sensors.forEach(sensor => sensor.name = "")
            const panel = makePanel(model)
            compare(panel.height, 14 * cell)
            model.humidity.relative.name = "Relative humidity, %"
            verify(row(panel, model.humidity.relative).visible)
            compare(cellOf(panel, model.clock.time), 15)
            compare(panel.height, 17 * cell)
            model.humidity.relative.name = ""
            compare(cellOf(panel, model.clock.time), 12)
            compare(panel.height, 14 * cell)
        }

        function test_pollsWhilePageIsShownAndClearsWhenGone() {
            const model = makeModel()
            toolbar.lastActivePage = Enums.LastActivePage.Terminal
            device.deviceConnected = true
            const panel = makePanel(model)
            compare(recorder.entries, [], "no update while another page is shown")
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            compare(recorder.entries, ["meas.update"])
            toolbar.lastActivePage = Enums.LastActivePage.Satellites
            compare(recorder.entries, ["meas.update", "meas.idle"])
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            device.disconnectDevice()
            compare(recorder.entries, ["meas.update", "meas.idle", "meas.update", "meas.idle"])
            device.connectDevice()
            panel.destroy()
            wait(0)
            // Gone while shown: it stops polling and empties the model, once each.
            compare(recorder.entries.slice(4, 5), ["meas.update"])
            compare(recorder.entries.slice(5).sort(), ["meas.clear", "meas.idle"])
        }

        function test_createdOnItsPageWhileConnectedPollsAtOnce() {
            const model = makeModel()
            device.deviceConnected = true
            makePanel(model)
            compare(recorder.entries, ["meas.update"])
        }
    }
}
