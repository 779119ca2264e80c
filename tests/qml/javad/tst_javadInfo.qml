import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The receiver information over a link to the simulated Javad receiver:
// seventeen rows in their order and column shares, filled from the receiver,
// with the up-time counting and the temperatures read again while shown.
Item {
    id: root

    width: 700
    height: 900

    readonly property var info: mainModel.collection.receiver.javad.info

    SignalSpy { id: connectedSpy; target: mainModel; signalName: "connected" }

    Component {
        id: panelComponent

        Item {
            id: holder

            property alias panel: loader.item

            width: 600
            height: 17 * 40

            Loader {
                id: loader

                width: parent.width
                Component.onCompleted: setSource("qrc:/main/Qml/Javad/ReceiverInfo.qml", { model: root.info })
            }
        }
    }

    TestCase {
        name: "JavadInfo"
        when: windowShown

        readonly property int cell: mainModel.collection.style.size.height.cell

        function initTestCase() {
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.javad)
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            verify(mainModel.isJavad())
        }

        function cleanupTestCase() {
            mainModel.closeCurrentPort()
        }

        function rows(panel) {
            return Tree.all(panel, i => i.param !== undefined && i.widthValue !== undefined)
        }

        function test_rowsInOrderWithTheReceiversValues() {
            const holder = createTemporaryObject(panelComponent, root)
            const panel = holder.panel
            root.info.update()
            const all = rows(panel)
            compare(all.length, 17)
            compare(panel.height, 17 * cell)
            for (let i = 0; i < all.length; ++i) {
                compare(all[i].y, i * cell)
                compare(all[i].height, cell)
            }
            compare(all.map(r => r.param.name), [
                "Current Port", "ID", "Serial Number", "Model", "Vendor", "Board", "IGS", "RAM, KB", "Boot Version",
                "Firmware", "Hardware", "Modem Board Hardware", "Modem Board Type", "Power Board Hardware",
                "Receiver Board Temperature, °C", "Communication Board Temperature, °C", "Up-time"])
            tryCompare(all[2].param, "value", "SIM-J-00412")
            compare(all[3].param.value, "TRIUMPH-SIM")
            compare(all[9].param.value, "4.1.02 Dec,14,2026")
            verify(Tree.text(panel, "SIM-J-00412"))
            // Temperatures drift around their boards' warmth.
            tryVerify(() => all[14].param.value !== "")
            const temperature = Number(all[14].param.value)
            verify(temperature > 40 && temperature < 46, all[14].param.value)
            // The up-time counts while the panel is shown.
            tryVerify(() => /^\d\d:\d\d:\d\d$/.test(all[16].param.value))
            const first = all[16].param.value
            tryVerify(() => all[16].param.value !== first, 3000)
            root.info.idle()
        }

        function test_columnSharesAtAnyWidth_data() {
            return [ { tag: "600 wide", width: 600 }, { tag: "320 wide", width: 320 } ]
        }

        function test_columnSharesAtAnyWidth(data) {
            const holder = createTemporaryObject(panelComponent, root, { width: data.width })
            const all = rows(holder.panel)
            const shares = all.map(r => r.widthValue / r.width)
            const expected = all.map((r, i) => i === 1 ? 0.8 : (i === 14 || i === 15) ? 0.2 : 0.5)
            for (let i = 0; i < all.length; ++i) {
                compare(all[i].width, data.width)
                fuzzyCompare(shares[i], expected[i], 1e-9)
            }
        }
    }
}
