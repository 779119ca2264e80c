import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "qrc:/main/Qml/Components/Least.js" as Least

// The serial-port source page: port row with its refresh timer, port list,
// details frame, line settings and their activity.
Item {
    id: root

    // The program's model; the fake below shadows `mainModel` for the documents.
    readonly property var standIn: mainModel

    width: 460
    height: 640

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    TestCase {
        name: "SerialPort"
        when: windowShown

        readonly property var serialPort: device.connection.port.serialPort
        readonly property var port: serialPort.port
        readonly property int connect: Enums.LastActivePage.Connect
        readonly property int terminal: Enums.LastActivePage.Terminal

        function init() {
            device.family = ""
            device.toolbar.lastActivePage = connect
            device.toolbar.previousPage = -1
            port.values = ["ttyS0", "ttyUSB0", "ttyUSB1"]
            port.index = 1
            serialPort.params.baudRate.index = 2
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Connection/SerialPort.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, root, {
                width: 440, height: 600,
                page: connect, model: serialPort, modelMainToolbar: device.toolbar
            })
            verify(page)
            tryCompare(page, "busy", false)
            return page
        }

        function first(page) {
            return Tree.find(page, i => i.stack === page && i.modelMainToolbar !== undefined && i.page !== undefined
                                        && i.model === serialPort)
        }

        function portCell(page) {
            return Tree.find(page, i => i.model === port && i.textBold === true)
        }

        function paramRow(page, name) {
            return Tree.find(page, i => i.model === serialPort.params[name] && i.stack === page && i.textBold === undefined)
        }

        function test_thePortListIsRefreshedEveryTwoSecondsWhileTheConnectPageIsShown() {
            const page = make()
            wait(1700)
            compare(device.count("port.update"), 0)
            tryVerify(() => device.count("port.update") === 1, 800)
            tryVerify(() => device.count("port.update") === 2, 2300)
            compare(device.count("params.update"), 0)

            // Another page stops the refresh; coming back starts the count afresh.
            device.toolbar.show(terminal)
            device.clear()
            wait(2300)
            compare(device.calls.filter(c => c.endsWith(".update")), [])
            device.toolbar.show(connect)
            wait(1700)
            compare(device.count("port.update"), 0)
            tryVerify(() => device.count("port.update") === 1, 800)
        }

        function test_theRefreshGoesOnWhileTheListPageIsOpen() {
            const page = make()
            mouseClick(portCell(page))
            tryCompare(page, "depth", 2)
            tryCompare(page, "busy", false)
            tryVerify(() => device.count("port.update") === 1, 2600)
        }

        function test_connectingAndDisconnectingDriveBothModels() {
            const page = make()
            device.connectDevice("javad")
            compare(device.calls.filter(c => c.endsWith("update") || c.endsWith("idle")).sort(), ["params.update", "port.update"])
            device.clear()
            device.toolbar.show(terminal)
            compare(device.calls.sort(), ["params.idle", "port.idle"])
            device.clear()
            device.toolbar.show(connect)
            compare(device.calls.sort(), ["params.update", "port.update"])
            device.clear()
            device.disconnectDevice()
            compare(device.calls.sort(), ["params.idle", "port.idle"])
        }

        function test_aPageCreatedWhileConnectedUpdatesAtOnce() {
            device.family = "velmar"
            make()
            compare(device.calls.filter(c => c.endsWith("update")).sort(), ["params.update", "port.update"])
        }

        function test_thePortRowShowsTheChosenValue() {
            const page = make()
            const cell = portCell(page)
            compare(cell.value, "ttyUSB0")
            port.index = 7
            compare(cell.value, "")
            const row = first(page)
            compare(row.width, page.width)
        }

        function test_thePortListShowsInformationAndWritesTheChoice() {
            port.infos = ["", "Receiver on USB", "Modem on USB"]
            const page = make()
            mouseClick(portCell(page))
            tryCompare(page, "depth", 2)
            tryCompare(page, "busy", false)
            const list = Tree.find(page.currentItem, i => i instanceof ListView)
            verify(list)
            compare(String(page.currentItem.name), "Port")
            waitForRendering(list)
            compare(device.calls.filter(c => c.startsWith("valueInfo")).sort(), ["valueInfo:0", "valueInfo:1", "valueInfo:2"])

            const plain = list.itemAtIndex(0)
            const withInfo = list.itemAtIndex(1)
            const cell = mainModel.collection.style.size.height.cell
            compare(plain.height, cell * 1.3)
            verify(Tree.text(withInfo, "Receiver on USB"))
            compare(Tree.text(withInfo, "ttyUSB0").topPadding, 4)
            compare(Tree.text(plain, "ttyS0").topPadding, 0)
            compare(String(withInfo.color), String(mainModel.collection.style.color.general.secondary))

            // The chosen row only closes the page.
            device.clear()
            mouseClick(withInfo)
            tryCompare(page, "depth", 1)
            tryCompare(page, "busy", false)
            compare(device.calls.filter(c => c.startsWith("port.index")), [])

            mouseClick(portCell(page))
            tryCompare(page, "depth", 2)
            tryCompare(page, "busy", false)
            const again = Tree.find(page.currentItem, i => i instanceof ListView)
            waitForRendering(again)
            mouseClick(again.itemAtIndex(2))
            tryCompare(page, "depth", 1)
            tryCompare(page, "busy", false)
            compare(device.calls.filter(c => c.startsWith("port.index")), ["port.index=2"])
        }

        function test_thePortListShowsAliasesWhenTheModelHasThem() {
            port.aliases = ["First", "Second", "Third"]
            const page = make()
            mouseClick(portCell(page))
            tryCompare(page, "depth", 2)
            tryCompare(page, "busy", false)
            const list = Tree.find(page.currentItem, i => i instanceof ListView)
            waitForRendering(list)
            verify(Tree.text(list.itemAtIndex(1), "Second"))
            compare(portCell(page).value, "ttyUSB0")
            port.aliases = undefined
        }

        function test_aLineSettingChoiceWritesAndNotifies() {
            const page = make()
            const row = paramRow(page, "baudRate")
            verify(row)
            mouseClick(row, 10, row.height / 2) // a click on the name opens the list too
            tryCompare(page, "depth", 2)
            tryCompare(page, "busy", false)
            const list = Tree.find(page.currentItem, i => i instanceof ListView)
            waitForRendering(list)
            device.clear()
            mouseClick(list.itemAtIndex(0))
            tryCompare(page, "depth", 1)
            tryCompare(page, "busy", false)
            compare(device.calls, ["baudRate.index=0", "baudRate.selected:0"])
        }

        function test_theFiveLineSettingsAreStackedInOrder() {
            const page = make()
            const names = ["baudRate", "dataBits", "parity", "stopBits", "flowControl"]
            const cell = mainModel.collection.style.size.height.cell
            let y = -1
            for (const name of names) {
                const row = paramRow(page, name)
                verify(row, name)
                const top = row.mapToItem(page, 0, 0).y
                if (y >= 0)
                    compare(top, y + cell)
                y = top
                compare(row.width, page.width)
                const cellItem = Tree.find(row, i => i !== row && i.model === row.model)
                compare(cellItem.x, 4)
                compare(cellItem.width, row.width - 6)
            }
        }

        // Each detail's name and value share what the row's three 2 px
        // margins leave, half each; at the page's least width each keeps the
        // room its words need, beside the other, nothing cut.
        function test_theDetailsShareTheirLineAndGiveWayWhenNarrow() {
            const page = make()
            const info = Tree.find(page, i => i.model === port.info)
            const lines = Tree.all(info, i => i.none !== undefined && i.value !== undefined)
            verify(lines.length >= 4)
            const texts = line => [Tree.text(line, line.name), Tree.text(line, line.valueText(line.value))]
            for (const line of lines) {
                const [name, value] = texts(line)
                compare(name.width, (line.width - 6) / 2)
                compare(value.width, name.width)
                compare(value.x, name.x + name.width + 2)
            }
            page.width = Least.of(page)
            for (const line of lines) {
                const [name, value] = texts(line)
                verify(name.width >= Least.of(name) - 1e-6, line.name)
                verify(value.width >= Least.of(value) - 1e-6, line.name)
                compare(value.x, name.x + name.width + 2)
                verify(value.x + value.width <= line.width - 2 + 1e-6, line.name)
                verify(!name.truncated && !value.truncated, line.name)
            }
        }

        function test_theDetailsFrameShowsNoneForEmptyValues() {
            const page = make()
            const info = Tree.find(page, i => i.model === port.info)
            const cell = mainModel.collection.style.size.height.cell
            compare(info.height, 4 * cell + 6)
            compare(info.border.color, "#cccccc")
            verify(Tree.text(info, "Quellin"))
            verify(Tree.text(info, "none"))        // empty serial number
            verify(Tree.text(info, " "))           // a blank is a value
            port.info.manufacturer = ""
            compare(Tree.all(info, i => i.text === "none" && i.font !== undefined).length, 2)
        }
    }
}
