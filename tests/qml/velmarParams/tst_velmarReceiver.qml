import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The receiver-parameters page against the simulated Velmar receiver, over
// a network link: what the operator does on the page reaches the receiver as
// the family's requests, and what the receiver answers, refuses or ignores
// comes back to the page and the status line. The tests run in order on one
// connection: the receiver keeps what earlier ones set.
Item {
    id: root

    width: 1500
    height: 1400

    readonly property var velmar: mainModel.collection.receiver.velmar
    readonly property var params: velmar.params
    property string traffic: ""
    property var statusLine: []

    Connections {
        target: mainModel

        function onResponsedRawData(text) {
            root.traffic += text
        }

        function onError(text) {
            root.statusLine = root.statusLine.concat(["error:" + text])
        }

        function onMessage(text) {
            root.statusLine = root.statusLine.concat(["message:" + text])
        }
    }

    SignalSpy {
        id: connectedSpy

        target: mainModel
        signalName: "connected"
    }

    Loader {
        id: pageLoader

        anchors.fill: parent
    }

    TestCase {
        name: "VelmarReceiver"
        when: windowShown

        readonly property var page: pageLoader.item

        function initTestCase() {
            verify(simulatorPorts.velmar > 0, "the simulated receiver listens on loopback")
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            pageLoader.source = "qrc:/main/Qml/Velmar/ReceiverParams.qml"
            tryCompare(pageLoader, "status", Loader.Ready)
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.velmar)
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            verify(mainModel.isVelmar())
        }

        function cleanupTestCase() {
            pageLoader.source = ""
            mainModel.closeCurrentPort()
        }

        function init() {
            statusLine = []
        }

        // The document of a section, found by its model.
        function section(model) {
            return Tree.find(page, i => i.model === model && i.activePage !== undefined && i.expanded !== undefined)
        }

        function open(model, title) {
            if (!model.expanded)
                mouseClick(Tree.text(page, title))
            tryVerify(() => section(model) && section(model).expanded)
            // The entry opens in a short animation: its content takes clicks once it is open.
            const doc = section(model)
            const entry = doc.parent.parent
            tryVerify(() => entry.height >= doc.y + doc.parent.y + doc.height)
            waitForRendering(page)
            return doc
        }

        function close(model, title) {
            if (model.expanded)
                mouseClick(Tree.text(page, title))
            tryVerify(() => !model.expanded)
        }

        function field(item) {
            return Tree.find(item, i => i.selectAll !== undefined && i.validator !== undefined)
        }

        function type(f, text) {
            f.forceActiveFocus()
            f.selectAll()
            for (const ch of text)
                keyClick(ch)
        }

        function answers(line) {
            return traffic.split(line).length - 1
        }

        function portsRows() {
            const rows = []
            for (let i = 0; i < velmar.ports.count; ++i)
                rows.push(velmar.ports.get(i).id)
            return rows
        }

        function test_1_measurementsComeFromTheStream() {
            const meas = velmar.meas
            tryVerify(() => meas.position.lat.value !== "", 5000)
            verify(/^59°56'\d\d\.\d{5}" N$/.test(meas.position.lat.value), meas.position.lat.value)
            verify(/^30°18'\d\d\.\d{5}" E$/.test(meas.position.lon.value), meas.position.lon.value)
            compare(meas.position.solution.value, "RTK float")
            // GST and GSA are in the simulated receiver's stream.
            tryVerify(() => meas.rms.rms.value !== "" && meas.dop.pdop.value !== "", 3000)
            verify(Number(meas.rms.rms.value) > 0)
            verify(Number(meas.dop.pdop.value) > Number(meas.dop.hdop.value))
            tryVerify(() => meas.heading.value.name !== "" && meas.barometer.pressure.name !== "", 3000)
            const panel = Tree.find(page, i => i.pos === meas.position)
            verify(Tree.text(panel, meas.position.lat.value))
            verify(Tree.text(panel, "Heading, °"))
            verify(Tree.text(panel, "Pressure, hPa"))
            compare(panel.height, 18 * mainModel.collection.style.size.height.cell)
        }

        function test_2_messageSwitchedOffGoesFromTheTable() {
            tryCompare(velmar.ports, "count", 11, 5000)
            const list = Tree.find(page, i => i.widthPeriod !== undefined && i.model === velmar.ports)
            waitForRendering(list)
            // The second message of COM2, the seventh row of the whole table.
            const row = list.itemAtIndex(6)
            compare(row.message, "1006")
            mouseClick(Tree.find(row, i => i.toggle !== undefined && i.visible))
            tryVerify(() => portsRows().indexOf("COM2:1006") < 0, 3000)
            compare(velmar.ports.count, 10)
            verify(answers("#VAL,ports.off,COM2:1006") === 1)
            compare(statusLine, [])
        }

        function test_3_messagesOrderedOnAPort() {
            const messages = params.messages
            const doc = open(messages, "Messages")
            messages.port.index = 3   // BT1
            messages.period.index = 2 // 0.5 s: more than Bluetooth carries here
            messages.names.unselectAll()
            messages.names.select(6)  // ZDA
            const send = Tree.byText(doc, "Send")
            tryVerify(() => send.visible)
            waitForRendering(page) // the list lays out the longer section
            mouseClick(send)
            tryCompare(root, "statusLine", ["error:The receiver did not take the messages"], 3000)
            verify(portsRows().indexOf("BT1:ZDA") < 0)

            statusLine = []
            messages.period.index = 4 // 2 s
            mouseClick(send)
            tryCompare(root, "statusLine", ["message:The receiver outputs the messages"], 3000)
            tryVerify(() => portsRows().indexOf("BT1:ZDA") >= 0, 3000)
            const at = portsRows().indexOf("BT1:ZDA")
            compare(velmar.ports.get(at).period, "2")
            compare(portsRows()[at - 1], "BT1:GST", "a port's rows stay together")
            close(messages, "Messages")
        }

        // Changed in the field, the height is set on the receiver, comes back in
        // its answer, and is read again when the section is opened again.
        function test_4_antennaHeightEndToEnd() {
            const antenna = params.antenna
            const doc = open(antenna, "Antenna")
            const heightField = field(Tree.find(doc, i => i.modelAntenna !== undefined && Tree.text(i, "Height, m")))
            tryCompare(heightField, "text", "1.8", 3000)
            type(heightField, "2.5")
            keyClick(Qt.Key_Return)
            tryVerify(() => answers("#VAL,ant.height,2.5000") === 1, 20000)
            close(antenna, "Antenna")
            open(antenna, "Antenna")
            tryVerify(() => answers("#VAL,ant.height,2.5000") === 2, 20000)
            compare(antenna.height, 2.5)
            compare(heightField.text, "2.5")
            compare(statusLine, [])
        }

        function test_5_antennaTextsOnlyThroughTheModelsChecks() {
            const antenna = params.antenna
            const doc = open(antenna, "Antenna")
            const descriptor = field(Tree.find(doc, i => i.modelAntenna !== undefined && Tree.text(i, "Descriptor")))
            tryCompare(descriptor, "text", "VEL-G3 NONE", 3000)
            type(descriptor, "LEIAR10,NONE")
            keyClick(Qt.Key_Return)
            compare(statusLine.length, 1)
            verify(statusLine[0].startsWith("error:") && statusLine[0].indexOf("Antenna descriptor") >= 0, statusLine[0])
            tryCompare(descriptor, "text", "VEL-G3 NONE")
            wait(300)
            verify(traffic.indexOf("LEIAR10,NONE") < 0, "never sent")

            statusLine = []
            type(descriptor, "ERR unknown")
            keyClick(Qt.Key_Return)
            tryCompare(root, "statusLine", ["error:Antenna parameters were not set due to incorrent values"], 3000)
            tryCompare(descriptor, "text", "VEL-G3 NONE")
            close(antenna, "Antenna")
        }

        // The receiver will not switch Bluetooth off while it sends corrections
        // over it: the switch shows Bluetooth on again.
        function test_6_bluetoothModeRefused() {
            const doc = open(params.refStation, "Reference Station")
            mouseClick(Tree.find(doc, i => i.text === "RTCM3 => BT2" && i.clicked !== undefined))
            tryCompare(root, "statusLine", ["message:", "message:Messages has been successfully set"], 3000)
            tryVerify(() => portsRows().indexOf("BT2:1004") >= 0, 3000)
            close(params.refStation, "Reference Station")

            statusLine = []
            const bluetooth = open(params.bluetooth, "Bluetooth")
            const modeRow = Tree.find(bluetooth, i => i.paramValueChanged !== undefined)
            const modeSwitch = Tree.find(modeRow, i => i.toggle !== undefined)
            tryVerify(() => modeSwitch.checked, 3000)
            mouseClick(modeSwitch)
            verify(!modeSwitch.checked)
            tryCompare(root, "statusLine", ["error:Could not switch bluetooth mode"], 3000)
            verify(modeSwitch.checked, "the receiver's mode, not the click")
            compare(params.bluetooth.params.mode.value, true)

            // With the corrections port off, Bluetooth can go, and then the
            // corrections cannot be ordered.
            statusLine = []
            velmar.ports.turnOffPort("BT2")
            tryVerify(() => portsRows().indexOf("BT2:1004") < 0, 3000)
            mouseClick(modeSwitch)
            tryVerify(() => answers("#VAL,bt.mode,0") === 1, 20000)
            verify(!modeSwitch.checked)
            compare(statusLine, [])
            close(params.bluetooth, "Bluetooth")
            const refStation = open(params.refStation, "Reference Station")
            mouseClick(Tree.find(refStation, i => i.text === "RTCM3 => BT2" && i.clicked !== undefined))
            tryCompare(root, "statusLine", ["message:", "error:Unsuccessful attempt to send some messages"], 3000)
            close(params.refStation, "Reference Station")
        }

        function test_7_roverModes() {
            const doc = open(params.rover, "Rover")
            mouseClick(Tree.find(doc, i => i.text === "CMR" && i.clicked !== undefined))
            tryCompare(root, "statusLine", ["error:Rover mode not set due to incorrent values"], 3000)
            statusLine = []
            mouseClick(Tree.find(doc, i => i.text === "RTCM3" && i.clicked !== undefined))
            tryCompare(root, "statusLine", ["message:Rover mode set successfully"], 3000)
            close(params.rover, "Rover")
        }

        function test_8_referenceStation() {
            const doc = open(params.refStation, "Reference Station")
            const coord = params.refStation.position.coord
            tryCompare(coord.lat, "degree", 59, 3000)
            const idField = field(Tree.find(doc, i => i.param === params.refStation.id))
            tryCompare(idField, "text", "1021", 3000)
            type(idField, "4096")
            compare(statusLine, ["error:Ref Id must be no greater than 4095"])
            compare(idField.text, "1021")
            type(idField, "77")
            keyClick(Qt.Key_Return)
            tryVerify(() => answers("#VAL,ref.id,77") === 1, 20000)

            // Taken from the receiver, then set on it.
            coord.lat.degree = "10"
            statusLine = []
            mouseClick(Tree.find(doc, i => i.text === "AutoPos" && i.clicked !== undefined))
            tryCompare(coord.lat, "degree", 59, 3000)
            compare(coord.lon.degree, 30)
            verify(Math.abs(coord.alt - 8.35) < 2, coord.alt)
            statusLine = []
            mouseClick(Tree.find(doc, i => i.text === "Set" && i.clicked !== undefined))
            tryCompare(root, "statusLine", ["message:", "message:Reference Station position has been successfully set"], 3000)
            verify(traffic.indexOf("#VAL,ref.pos,59.93") >= 0)

            // The receiver takes no reference position at 0° 0'.
            ;[coord.lat, coord.lon].forEach(angle => {
                angle.degree = "0"
                angle.minute = "0"
                angle.second = "0"
            })
            statusLine = []
            mouseClick(Tree.find(doc, i => i.text === "Set" && i.clicked !== undefined))
            tryCompare(root, "statusLine", ["message:", "error:Unsuccessful attempt to set Reference Station position"], 3000)
            compare(coord.lat.degree, 0, "the editor keeps what it shows")
            close(params.refStation, "Reference Station")
        }

        function test_9_batteryAndTcp() {
            const battery = open(params.battery, "Battery")
            tryCompare(params.battery, "valid", true, 3000)
            verify(Tree.text(battery, "86"))
            verify(Tree.text(battery, "Capacity, %"))
            close(params.battery, "Battery")
            const tcp = open(params.tcp, "Tcp")
            const list = Tree.listView(tcp)
            tryCompare(list, "count", 2, 3000)
            const inUse = Tree.text(list.itemAtIndex(0), "TCP1 :8001 <- 10.0.4.17:51822 NMEA")
            verify(inUse.font.bold)
            verify(!Tree.text(list.itemAtIndex(1), "TCP2 :8002 listening").font.bold)
            close(params.tcp, "Tcp")
        }
    }
}
