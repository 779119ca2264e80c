import QtQuick
import QtTest
import Enums

// A family model over a real network link to a simulated device: values are
// read when a view becomes active, written when the interface writes them,
// refused and unanswered writes come back as the model's signals, and the
// requests and answers travel with the device's other traffic.
Item {
    id: harness

    readonly property var velmar: mainModel.collection.receiver.velmar
    readonly property var bluetooth: velmar.params.bluetooth
    property string traffic: ""

    Connections {
        target: mainModel
        function onResponsedRawData(text) { harness.traffic += text }
    }

    SignalSpy { id: connectedSpy; target: mainModel; signalName: "connected" }
    SignalSpy { id: disconnectedSpy; target: mainModel; signalName: "disconnected" }
    SignalSpy { id: errorSpy; target: mainModel; signalName: "error" }
    SignalSpy { id: refusedSpy; target: harness.bluetooth.params.name; signalName: "error" }
    SignalSpy { id: silentSpy; target: harness.bluetooth.params.name; signalName: "timeout" }

    TestCase {
        name: "FamilyLink"
        when: windowShown

        function initTestCase() {
            verify(simulatorPorts.velmar > 0, "the simulated receiver listens on loopback")
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.velmar)
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            verify(mainModel.isVelmar())
            verify(!mainModel.serialPort() && !mainModel.bluetooth())
        }

        function cleanupTestCase() {
            mainModel.closeCurrentPort()
        }

        function init() {
            errorSpy.clear()
            refusedSpy.clear()
            silentSpy.clear()
        }

        function test_1_readWhenActive() {
            compare(bluetooth.params.name.value, "", "nothing is read before a view is active")
            bluetooth.update()
            tryCompare(bluetooth.params.name, "value", "VR-SIM-03158")
            tryCompare(bluetooth.params, "mac", "00:1B:7C:03:15:8A")
            compare(bluetooth.params.mode.value, true)
            verify(traffic.indexOf("#VAL,bt.name,VR-SIM-03158") >= 0, "the answer is in the raw data")
        }

        function test_2_writeReachesTheDevice() {
            bluetooth.params.name.value = "Field 7"
            compare(bluetooth.params.name.value, "Field 7")
            tryVerify(() => traffic.indexOf("#VAL,bt.name,Field 7") >= 0, 20000)
            bluetooth.idle()
            bluetooth.update()
            tryCompare(bluetooth.params.name, "value", "Field 7")
            compare(errorSpy.count, 0)
        }

        function test_3_refusalRestoresTheDevicesValue() {
            bluetooth.params.name.value = "ERR name"
            refusedSpy.wait(3000)
            compare(bluetooth.params.name.value, "Field 7")
        }

        function test_4_silenceEndsInTimeout() {
            bluetooth.params.name.value = "NOREPLY"
            silentSpy.wait(5000)
            compare(refusedSpy.count, 0)
            compare(bluetooth.params.name.value, "Field 7")
        }

        function test_5_uncheckedValueIsNotSent() {
            bluetooth.params.name.value = "a,b"
            compare(errorSpy.count, 1)
            verify(errorSpy.signalArguments[0][0].indexOf("Bluetooth name") >= 0, errorSpy.signalArguments[0][0])
            compare(bluetooth.params.name.value, "Field 7")
            wait(300)
            verify(traffic.indexOf("a,b") < 0)
        }

        function test_6_disconnectingClearsTheValues() {
            mainModel.closeCurrentPort()
            disconnectedSpy.wait(5000)
            compare(bluetooth.params.name.value, "")
            compare(bluetooth.params.mac, "")
            bluetooth.idle() // a page set going away after the disconnection
        }
    }
}
