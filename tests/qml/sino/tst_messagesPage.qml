import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "qrc:/main/Qml/Components/Least.js" as Least

// The Sino Messages page: its own update protocol (the three models updated
// when it is shown, the messages re-read every 3 s while it stays shown, only
// the measurements idled when it is left) and its three panels.
Item {
    id: root

    width: 1200
    height: 700

    // Read here, where `mainModel` is still the program's own.
    readonly property var programModel: mainModel

    FakeSino {
        id: device

        realModel: root.programModel
    }

    TestCase {
        name: "SinoMessagesPage"
        when: windowShown

        readonly property int connect: Enums.LastActivePage.Connect
        readonly property int params: Enums.LastActivePage.ReceiverParams
        readonly property int terminal: Enums.LastActivePage.Terminal
        readonly property int satellites: Enums.LastActivePage.Satellites
        readonly property var shown: ["meas.update", "messages.update", "parameters.update"]

        function init() {
            device.deviceConnected = false
            device.toolbar.lastActivePage = connect
            device.toolbar.previousPage = -1
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Sino/Messages.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(itemComponent, root, { width: root.width, height: root.height })
            const page = component.createObject(holder)
            verify(page)
            return page
        }

        function timer(page) {
            return page.pollTimer
        }

        Component {
            id: itemComponent
            Item {}
        }

        Component {
            id: measureComponent
            QtObject {
                property string name: "Date"
                property string value: "1"
            }
        }

        FontMetrics {
            id: rowMetrics

            font.family: Qt.application.font.family
            font.pointSize: programModel.collection.style.size.text.label
        }

        // A measurements model of the test's own, whose names and values it sets.
        function fakeMeas() {
            const make = () => measureComponent.createObject(root)
            const group = keys => keys.reduce((out, key) => Object.assign(out, { [key]: make() }), {})
            return { position: group(["lat", "lon", "hgt", "positionType", "solutionStatus", "latSigma", "lonSigma",
                                      "hgtSigma", "idBase", "diffAge", "solAge", "sv", "svSolution"]),
                     velocity: group(["sum"]), dop: group(["gdop", "pdop"]), clock: group(["time", "date"]) }
        }

        function test_pageSetMadeOnTheConnectPageCallsNothingUntilShown() {
            device.deviceConnected = true
            const page = make()
            compare(device.calls, [])
            verify(!page.polling)
            verify(!page.visible)

            device.toolbar.show(params)
            compare(device.calls, shown)
            verify(page.polling)
            verify(page.visible)
            const t = timer(page)
            compare(t.interval, 3000)
            verify(t.repeat)
            verify(!t.triggeredOnStart)
        }

        function test_eventsOfThePage_data() {
            return [
                { tag: "made while shown and connected", connected: true, at: params, event: "none",
                  calls: ["meas.update", "messages.update", "parameters.update"], polling: true },
                { tag: "made while shown, not connected", connected: false, at: params, event: "none",
                  calls: [], polling: false },
                { tag: "left for the terminal", connected: true, at: params, event: "terminal",
                  calls: ["meas.idle"], polling: false },
                { tag: "terminal to satellites", connected: true, at: terminal, event: "satellites",
                  calls: [], polling: false },
                { tag: "shown, not connected", connected: false, at: terminal, event: "params",
                  calls: [], polling: false },
                { tag: "left, not connected", connected: false, at: params, event: "terminal",
                  calls: [], polling: false },
                { tag: "connected while shown", connected: false, at: params, event: "connected",
                  calls: ["meas.update", "messages.update", "parameters.update"], polling: true },
                { tag: "connected while hidden", connected: false, at: terminal, event: "connected",
                  calls: [], polling: false },
                { tag: "disconnected while polling", connected: true, at: params, event: "disconnected",
                  calls: [], polling: false },
            ]
        }

        function test_eventsOfThePage(data) {
            device.deviceConnected = data.connected
            device.toolbar.lastActivePage = data.at
            const page = make()
            if (data.event !== "none")
                device.clear() // what the page did on creation is the first case's
            switch (data.event) {
            case "terminal": device.toolbar.show(terminal); break
            case "satellites": device.toolbar.show(satellites); break
            case "params": device.toolbar.show(params); break
            case "connected": device.connectDevice(); break
            case "disconnected": device.disconnectDevice(); break
            }
            compare(device.calls, data.calls)
            compare(page.polling, data.polling)
        }

        function test_showingAgainUpdatesAgainAndRestartsPolling() {
            device.deviceConnected = true
            device.toolbar.lastActivePage = params
            const page = make()
            device.toolbar.show(terminal)
            verify(!page.polling)
            device.clear()
            device.toolbar.show(params)
            compare(device.calls, shown)
            verify(page.polling)
        }

        // The tick calls messages alone, every 3000 ms; an update() while polling
        // keeps the timer's phase.
        function test_pollingKeepsItsPhase() {
            device.deviceConnected = true
            device.toolbar.lastActivePage = params
            const page = make()
            device.clear()
            wait(2000)
            compare(device.calls, [])
            device.connectDevice() // update() while polling
            compare(device.calls, shown)
            tryCompare(device, "calls", shown.concat(["messages.update"]), 1600,
                       "the first tick comes 3000 ms after the first start, not after the second")
            device.clear()
            wait(2500)
            compare(device.calls, [])
            tryCompare(device, "calls", ["messages.update"], 1200)
        }

        function test_panelsSideBySide() {
            device.deviceConnected = true
            device.toolbar.lastActivePage = params
            const page = make()
            const style = programModel.collection.style.size.margin
            compare(page.x, style.def)
            compare(page.width, root.width - 2 * style.def)
            const panels = ["Measurements", "Current Messages", "Parameters"]
                .map(name => Tree.find(page, i => i.name === name && i.source !== undefined))
            panels.forEach((p, i) => verify(p, "panel " + i))
            const [meas, logging, parameters] = panels
            const W = page.width, g = style.betweenGroups
            compare(meas.x, 0)
            compare(meas.width, W * 0.28)
            compare(logging.x, meas.x + meas.width + g)
            compare(logging.width, W * 0.36)
            compare(parameters.x, logging.x + logging.width + g)
            fuzzyCompare(parameters.width, W * 0.36 - 2 * g, 0.001)
            for (const p of panels) {
                compare(p.y, style.def)
                compare(p.height, page.height - 2 * style.def)
            }
            compare(String(meas.source), "qrc:/main/Qml/Sino/Messages/Meas.qml")
            verify(meas.props.model === device.sino.meas)
            verify(meas.dynamicHeight)
            compare(String(logging.source), "qrc:/main/Qml/Sino/Messages/Logging.qml")
            verify(logging.props.model === device.sino.messages.logging)
            compare(String(parameters.source), "qrc:/main/Qml/Sino/Messages/Parameters.qml")
            compare(parameters.props.page, params)
            verify(parameters.props.modelSino === device.sino)
            verify(!parameters.dynamicHeight)
        }

        function test_measurementsShowEighteenRowsInTheirOrder() {
            const component = device.component("qrc:/main/Qml/Sino/Messages/Meas.qml")
            const meas = createTemporaryObject(component, root, { model: device.sino.meas, width: 300 })
            const rows = Tree.all(meas, i => i.param !== undefined && i.widthValue !== undefined)
            compare(rows.length, 18)
            const cell = programModel.collection.style.size.height.cell
            const pos = device.sino.meas.position
            const expected = [pos.lat, pos.lon, pos.hgt, pos.positionType, pos.solutionStatus, pos.latSigma,
                              pos.lonSigma, pos.hgtSigma, pos.idBase, pos.diffAge, pos.solAge, pos.sv, pos.svSolution,
                              device.sino.meas.velocity.sum, device.sino.meas.dop.gdop, device.sino.meas.dop.pdop,
                              device.sino.meas.clock.time, device.sino.meas.clock.date]
            const halves = [0, 1, 2, 3, 4, 13, 14, 15]
            rows.forEach((row, i) => {
                verify(row.param === expected[i], "row " + (i + 1))
                compare(row.mapToItem(meas, 0, 0).y, i * cell)
                compare(row.width, 300)
                compare(row.widthValue, halves.includes(i) ? 150 : 90)
            })
            compare(meas.height, 18 * cell)
        }

        // At the least width the measurements give the page, every row's name
        // and value show whole, broken only between words, and a space apart,
        // whichever row holds the widest texts and however wide they become.
        function test_measurementsLeastWidthShowsEveryRowWhole_data() {
            return [{ tag: "a wide value in a half row", row: ["position", "lat"], name: "Latitude",
                      value: "55°45'20.1234567890\"N" },
                    { tag: "a wide name in a row of 30 %", row: ["position", "svSolution"],
                      name: "Satellites in solution", value: "12" },
                    { tag: "a wide word of both", row: ["clock", "time"], name: "Time (UTC)",
                      value: "12:34:56.789012345" },
                    { tag: "a value of two words", row: ["position", "positionType"],
                      name: "Position type", value: "RTK fixed" }]
        }

        function test_measurementsLeastWidthShowsEveryRowWhole(data) {
            const model = fakeMeas()
            const component = device.component("qrc:/main/Qml/Sino/Messages/Meas.qml")
            const meas = createTemporaryObject(component, root, { model: model, width: 100 })
            // What the measurements draw, as the page that holds them reads it.
            const before = Least.of(meas)
            verify(before > 0)
            const param = model[data.row[0]][data.row[1]]
            param.name = data.name
            param.value = data.value
            tryVerify(() => Least.of(meas) > before, 1000, "the least width follows the texts: " + Least.of(meas))
            meas.width = Least.of(meas)
            waitForRendering(meas)
            const space = rowMetrics.advanceWidth(" ")
            for (const row of Tree.all(meas, i => i.param !== undefined && i.widthValue !== undefined)) {
                const [name, value] = Tree.all(row, i => i.truncated !== undefined)
                for (const text of [name, value]) {
                    verify(!text.truncated, text.text + " is whole")
                    verify(text.lineCount <= text.text.split(/\s+/).length, text.text + " breaks between its words")
                    verify(text.contentWidth <= text.width + 0.5, text.text + " in " + text.width)
                }
                const nameEnd = name.x + name.contentWidth
                const valueStart = value.x + value.width - value.contentWidth
                verify(valueStart - nameEnd >= space - 0.5,
                       row.param.name + " and " + row.param.value + " are " + (valueStart - nameEnd) + " apart")
            }
        }
    }
}
