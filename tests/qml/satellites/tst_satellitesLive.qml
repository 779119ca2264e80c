import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The satellites page on a simulated receiver, as an operator uses it: the
// sky plot shows what the receiver streams, the filter hides systems, and a
// new elevation mask reaches the receiver and changes what it reports.
Item {
    id: root

    width: 1380
    height: 760

    SignalSpy {
        id: connectedSpy
        target: mainModel
        signalName: "connected"
    }

    SignalSpy {
        id: disconnectedSpy
        target: mainModel
        signalName: "disconnected"
    }

    TestCase {
        name: "SatellitesLive"
        when: windowShown

        readonly property var collection: mainModel.collection
        property var page: null

        function connectTo(port) {
            collection.connection.source = Enums.ConnectionSource.SerialPort
            const ports = collection.connection.port.serialPort.port
            ports.index = ports.values.indexOf(port)
            connectedSpy.clear()
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            collection.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            page = createTemporaryObject(Qt.createComponent("qrc:/main/Qml/Satellites.qml"), root)
            verify(page)
        }

        function cleanup() {
            if (page)
                page.destroy()
            page = null
            if (mainModel.isConnected()) {
                disconnectedSpy.clear()
                mainModel.closeCurrentPort()
                disconnectedSpy.wait(5000)
            }
        }

        function icons() {
            return Tree.all(page, i => i.setSatPos !== undefined)
        }

        function plot() {
            return Tree.find(page, i => i.xCenter !== undefined && i.radius !== undefined && i.setSatPos === undefined
                                        && i.heightCell === undefined)
        }

        function test_theSkyPlotShowsWhatTheReceiverStreams_data() {
            return [
                { tag: "Velmar", port: "SIM-VELMAR", family: "velmar", mask: "5", name: "Elevation Mask, \u00B0" },
                { tag: "Javad", port: "SIM-JAVAD", family: "javad", mask: "5", name: "Elevation Mask, \u00B0" },
                { tag: "Sino", port: "SIM-SINO", family: "sino", mask: "10", name: "Elevation cut-off, \u00B0" },
            ]
        }

        function test_theSkyPlotShowsWhatTheReceiverStreams(data) {
            connectTo(data.port)
            const model = collection.receiver[data.family].satellites
            compare(page.modelSatellites, model)
            tryVerify(() => model.count > 5 && icons().length === model.count, 5000)
            const field = Tree.find(page, i => i.objectName === "editElMask")
            tryCompare(field, "text", data.mask, 3000)
            verify(Tree.byText(page, data.name))
            // Each icon stands where its azimuth and elevation say; one on
            // the horizon at the plot's clipped edge is kept whole within it.
            const sky = plot()
            const within = (at, half, size) => Math.min(Math.max(at, half), size - half)
            for (const icon of icons()) {
                const rho = sky.radius * (1 - icon.el / 90)
                const phi = Math.PI * (icon.az - 90) / 180
                const area = icon.parent
                fuzzyCompare(icon.x + icon.width / 2,
                             within(sky.xCenter + rho * Math.cos(phi), icon.width / 2, area.width), 0.01)
                fuzzyCompare(icon.y + icon.height / 2,
                             within(sky.yCenter + rho * Math.sin(phi), icon.height / 2, area.height), 0.01)
                verify(icon.el >= Number(data.mask), "above the receiver's mask")
            }
            // The filter offers the systems the receiver reported.
            const systems = collection.receiver.satellites.systems
            const reported = () => {
                const keys = []
                for (const icon of icons()) {
                    const colour = String(icon.source).match(/satellite_(\w+)/)[1]
                    if (keys.indexOf(colour) < 0)
                        keys.push(colour)
                }
                return keys.length
            }
            tryVerify(() => systems.count >= 3 && systems.count === reported(), 3000)
        }

        function test_theFilterHidesSystems() {
            connectTo("SIM-VELMAR")
            const model = collection.receiver.velmar.satellites
            const systems = collection.receiver.satellites.systems
            // GPS and GLONASS stand in this simulated sky at every hour.
            tryVerify(() => icons().length > 5 && systems.count >= 3, 5000)
            wait(1200) // a whole epoch: every system it reports is listed
            const boxes = Tree.all(page, i => i.indicator !== undefined && i.checked !== undefined)
            compare(boxes.slice(0, 2).map(b => b.text), ["GPS", "GLONASS"])
            const shownSystems = () => icons().filter(i => i.visible).map(i => String(i.source).match(/satellite_(\w+)/)[1])
                                          .filter((c, n, all) => all.indexOf(c) === n).sort()
            const all = shownSystems()
            verify(all.indexOf("blue") >= 0 && all.indexOf("brown") >= 0)

            mouseClick(boxes[1])
            tryVerify(() => !boxes[1].checked)
            compare(shownSystems(), all.filter(c => c !== "brown"))
            mouseClick(boxes[0], boxes[0].width / 2, boxes[0].height / 2, Qt.RightButton)
            tryVerify(() => boxes[0].checked && boxes.slice(1).every(b => !b.checked))
            compare(shownSystems(), ["blue"])
            mouseClick(boxes[0], boxes[0].width / 2, boxes[0].height / 2, Qt.RightButton)
            tryVerify(() => boxes.every(b => b.checked))
            compare(shownSystems(), all)
        }

        function test_aNewMaskReachesTheReceiver() {
            connectTo("SIM-VELMAR")
            const model = collection.receiver.velmar.satellites
            const field = Tree.find(page, i => i.objectName === "editElMask")
            tryCompare(field, "text", "5", 3000)
            tryVerify(() => icons().some(i => i.el < 30), 5000)
            field.forceActiveFocus()
            field.selectAll()
            keyClick("3")
            keyClick("0")
            keyClick(Qt.Key_Return)
            const ring = Tree.find(page, i => i.objectName === "elMask")
            tryCompare(ring, "degrees", 30, 3000)
            verify(ring.visibleCircle)
            compare(field.text, "30")
            tryVerify(() => icons().length > 0 && icons().every(i => i.el >= 30), 5000, "only what stands above 30°")
            // Back to where it was, for the tests after this one.
            field.selectAll()
            keyClick("5")
            keyClick(Qt.Key_Return)
            tryCompare(ring, "degrees", 5, 3000)
        }

        function test_theEndOfTheConnectionEmptiesTheModels() {
            connectTo("SIM-JAVAD")
            const model = collection.receiver.javad.satellites
            tryVerify(() => model.count > 0, 5000)
            disconnectedSpy.clear()
            mainModel.closeCurrentPort()
            compare(model.count, 0)
            compare(collection.receiver.satellites.systems.count, 0)
            compare(icons().length, 0)
        }
    }
}
