import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "PhoneTabs.js" as Tabs

// The phone's Velmar page set as Android runs it, over a loopback link to the
// simulated Velmar receiver: its pages, one shown at a time, the receiver's
// data in the tabs, the Russian tab titles, and the firmware loader's reset,
// which takes the operator to the Connect page whatever page is shown.
Item {
    id: root

    readonly property Item contentItem: content

    width: 412
    height: 800

    Item {
        id: content

        anchors.fill: parent
    }

    SignalSpy { id: connectedSpy; target: mainModel; signalName: "connected" }
    SignalSpy { id: errorSpy; target: mainModel; signalName: "error" }
    SignalSpy { id: resetSpy; signalName: "resetReceiverOccured" }

    TestCase {
        name: "AndroidVelmar"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property var velmar: mainModel.collection.receiver.velmar

        function connectReceiver() {
            if (mainModel.isConnected())
                return
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.velmar)
            connectedSpy.clear()
            // A receiver that installs firmware drops its link and stays down
            // for a while (the simulation's restartDownMs): ask again until it is up.
            mainModel.openNewPort()
            for (let waited = 0; connectedSpy.count === 0 && waited < 40000; waited += 250) {
                wait(250)
                if (waited % 8000 === 7750 && connectedSpy.count === 0 && !mainModel.isConnected())
                    mainModel.openNewPort()
            }
            verify(connectedSpy.count > 0, "the simulated receiver answers once it is up again")
            verify(mainModel.isVelmar())
        }

        function initTestCase() {
            verify(simulatorPorts.velmar > 0, "the simulated receiver listens on loopback")
            toolbar.lastActivePage = Enums.LastActivePage.Connect
        }

        function init() {
            connectReceiver()
            mainModel.collection.pages.receiverParams = 0
            mainModel.collection.pages.logfiles = 0
            toolbar.lastActivePage = Enums.LastActivePage.Connect
            errorSpy.clear()
        }

        function cleanupTestCase() {
            mainModel.collection.language.selectLanguage(0)
            mainModel.closeCurrentPort()
        }

        function makeSet() {
            const component = Qt.createComponent("qrc:/main/Qml/Android/Velmar.qml")
            compare(component.status, Component.Ready, component.errorString())
            const set = createTemporaryObject(component, content)
            verify(set)
            return set
        }

        function pageOf(set, value) {
            return set.children.find(c => c.page === value)
        }

        function test_fivePagesOverOneArea() {
            const P = Enums.LastActivePage
            const set = makeSet()
            compare([set.width, set.height], [root.width, root.height])
            // In this order, all made at once, one over the other.
            compare(set.children.map(c => c.page), [P.ReceiverParams, P.Terminal, P.Satellites, P.Files, P.Tools])
            const [params, terminal, satellites, files, tools] = set.children
            verify(tools.resetReceiverOccured !== undefined)
            verify(Tabs.swipeView(params) && Tabs.swipeView(satellites) && Tabs.swipeView(files) && Tabs.swipeView(tools))
            verify(terminal.model === mainModel.collection.terminal, "the shared terminal")
            verify(satellites.modelSatellites === mainModel.collection.receiver.velmar.satellites, "the family's satellites")
            for (const page of set.children)
                compare([page.x, page.y, page.width, page.height], [0, 0, root.width, root.height])
        }

        function test_onePageShowsAtATime_data() {
            const P = Enums.LastActivePage
            return [P.Connect, P.Menu, P.ReceiverParams, P.Terminal, P.Satellites, P.Files, P.Tools]
                .map(p => ({ tag: String(p), page: p }))
        }

        function test_onePageShowsAtATime(data) {
            const set = makeSet()
            toolbar.lastActivePage = data.page
            const shown = set.children.filter(p => p.visible).map(p => p.page)
            compare(shown, set.children.some(p => p.page === data.page) ? [data.page] : [])
        }

        // The receiver's data reaches every tab of a shown page, the one in
        // front or not: its position, its output ports, its files.
        function test_tabsShowTheReceiver() {
            const P = Enums.LastActivePage
            const set = makeSet()
            mainModel.collection.pages.receiverParams = 2
            const params = pageOf(set, P.ReceiverParams)
            toolbar.lastActivePage = P.ReceiverParams
            const ports = Tabs.content(params, 1)
            tryVerify(() => ports.count > 0, 20000, "the output ports listed behind the Parameters tab")
            const lat = velmar.meas.position.lat
            tryVerify(() => String(lat.value).length > 0, 20000, "the receiver reports its position")
            const row = Tree.find(Tabs.content(params, 0), i => i.param === lat)
            verify(row)
            tryVerify(() => Tree.texts(row).indexOf(String(lat.value)) >= 0)

            toolbar.lastActivePage = P.Files
            const files = pageOf(set, P.Files)
            const list = Tree.find(Tabs.content(files, 0), i => i.itemAtIndex !== undefined && i.widthName !== undefined)
            tryVerify(() => list.count > 0 && list.count === velmar.files.list.files.count, 20000, "the receiver's files listed")
            compare(errorSpy.count, 0, errorSpy.count ? errorSpy.signalArguments[0][0] : "")
        }

        function test_russianTitles() {
            const P = Enums.LastActivePage
            const set = makeSet()
            mainModel.collection.language.selectLanguage(1)
            compare(Tabs.labels(pageOf(set, P.ReceiverParams)), ["Измерения", "Порты", "Параметры"])
            compare(Tabs.labels(pageOf(set, P.Files)), ["Файлы", "Текущий", "Параметры записи"])
            compare(Tabs.labels(pageOf(set, P.Tools)), ["Диаграмма рассеивания", "Дополнительно", "Загрузка Firmware"])
            mainModel.collection.language.selectLanguage(0)
            compare(Tabs.labels(pageOf(set, P.Files)), ["Files", "Current", "Record Parameters"])
        }

        // The loader's install reset, heard while the parameters are shown: the
        // Connect page, while the model keeps the link until the receiver goes.
        function test_firmwareResetShowsTheConnectPage() {
            const P = Enums.LastActivePage
            const set = makeSet()
            toolbar.lastActivePage = P.ReceiverParams
            resetSpy.target = pageOf(set, P.Tools)
            resetSpy.clear()
            velmar.tools.fwLoader.resetReceiver()
            tryCompare(toolbar, "lastActivePage", P.Connect, 20000)
            compare(resetSpy.count, 1)
            compare(errorSpy.count, 0, errorSpy.count ? errorSpy.signalArguments[0][0] : "")
            // The model connects again once the receiver has installed; not waited for here.
            mainModel.closeCurrentPort()
            tryVerify(() => !mainModel.isConnected(), 20000)
        }
    }
}
