import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Messages page over a real link to the simulated Sino receiver: a message
// turned off in the list leaves the receiver's stream and the list, and a base
// position out of range is refused before anything is sent.
Item {
    id: harness

    width: 1380
    height: 760

    property string traffic: ""
    property var page: null

    Connections {
        target: mainModel
        function onResponsedRawData(text) { harness.traffic += text }
    }

    SignalSpy { id: connectedSpy; target: mainModel; signalName: "connected" }
    SignalSpy { id: errorSpy; target: mainModel; signalName: "error" }

    TestCase {
        name: "SinoEndToEnd"
        when: windowShown

        readonly property var sino: mainModel.collection.receiver.sino

        function initTestCase() {
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.sino)
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            verify(mainModel.isSino())
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const component = Qt.createComponent("qrc:/main/Qml/Sino/Messages.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = component.createObject(harness)
            verify(page.polling)
        }

        function cleanupTestCase() {
            page.destroy()
            mainModel.closeCurrentPort()
        }

        function init() {
            errorSpy.clear()
        }

        function logging() {
            return Tree.find(page, i => i.model === sino.messages.logging && i.itemAtIndex !== undefined)
        }

        function rowOf(list, port, name) {
            for (let row = 0; row < list.count; ++row) {
                const item = list.itemAtIndex(row)
                if (item && item.name === name && sino.messages.logging.get(row).port === port)
                    return item
            }
            return null
        }

        function test_1_aMessageTurnedOffLeavesTheStreamAndTheList() {
            const list = logging()
            tryVerify(() => rowOf(list, "COM1", "GPGSV") !== null, 5000, "the receiver's table is listed")
            traffic = ""
            tryVerify(() => traffic.indexOf("GSV,") >= 0, 20000)

            const row = rowOf(list, "COM1", "GPGSV")
            mouseClick(Tree.find(row, i => i.checked !== undefined && i.toggle !== undefined))
            tryVerify(() => rowOf(list, "COM1", "GPGSV") === null, 5000, "the row goes with the receiver's table")
            verify(rowOf(list, "COM1", "GPGGA") !== null)
            traffic = ""
            tryVerify(() => traffic.split("GGA,").length > 2, 20000, "two epochs later")
            verify(traffic.indexOf("GSV,") < 0, "no more satellites in view in the stream")
            compare(errorSpy.count, 0)
        }

        function test_2_aBadBasePositionIsNotSent() {
            sino.parameters.base.expanded = true
            wait(300) // the section opens
            const position = sino.parameters.base.position
            tryVerify(() => position.latitude.degrees === "31", 3000, "the receiver's position is shown")
            const fields = Tree.all(page, i => i.echoMode !== undefined && i.inputMask.startsWith("00;") && i.width === 30)
            compare(fields.length, 1, "the latitude degrees")
            fields[0].forceActiveFocus()
            fields[0].selectAll()
            keyClick("9")
            keyClick("5")
            compare(position.latitude.degrees, "95")
            traffic = ""
            mouseClick(Tree.byText(page, "Fix Position"))
            compare(errorSpy.count, 1)
            verify(errorSpy.signalArguments[0][0].indexOf("90") >= 0, errorSpy.signalArguments[0][0])
            wait(500)
            verify(traffic.indexOf("base.position") < 0)

            fields[0].forceActiveFocus()
            fields[0].selectAll()
            keyClick("4")
            keyClick("5")
            mouseClick(Tree.byText(page, "Fix Position"))
            tryVerify(() => traffic.indexOf("&VAL,base.position,45.") >= 0, 20000)
            compare(errorSpy.count, 1)
            sino.parameters.base.expanded = false
        }
    }
}
