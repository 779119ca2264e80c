import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "PhoneTabs.js" as Tabs

// The phone's Javad page set as Android runs it, over a loopback link to the
// simulated Javad receiver: its pages, one shown at a time, the receiver's
// data in the tabs, the Russian tab titles, and the reset that ends on the
// Connect page while the model connects again.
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
    SignalSpy { id: disconnectedSpy; target: mainModel; signalName: "disconnected" }
    SignalSpy { id: errorSpy; target: mainModel; signalName: "error" }

    TestCase {
        name: "AndroidJavad"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property var javad: mainModel.collection.receiver.javad
        // The page when the link drops, and the link when the page changes.
        property int pageWhenDropped: -1
        property var linkWhenShown: []

        function connectReceiver() {
            if (mainModel.isConnected())
                return
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.javad)
            connectedSpy.clear()
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            verify(mainModel.isJavad())
        }

        function initTestCase() {
            verify(simulatorPorts.javad > 0, "the simulated receiver listens on loopback")
            toolbar.lastActivePage = Enums.LastActivePage.Connect
            connectReceiver()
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

        // The set as the phone window's loader holds it.
        function makeSet() {
            const component = Qt.createComponent("qrc:/main/Qml/Android/Javad.qml")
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
            const [params, terminal, satellites, logfiles, tools] = set.children
            verify(params.modelJavad === javad)
            verify(Tabs.swipeView(params) && Tabs.swipeView(satellites) && Tabs.swipeView(logfiles) && Tabs.swipeView(tools))
            verify(terminal.model === mainModel.collection.terminal, "the shared terminal")
            verify(satellites.modelSatellites === mainModel.collection.receiver.javad.satellites, "the family's satellites")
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

        // The receiver's own data reaches the tabs: its position in the
        // measurements, its log files in the list, the recording clock in Slots.
        function test_tabsShowTheReceiver() {
            const set = makeSet()
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const params = pageOf(set, Enums.LastActivePage.ReceiverParams)
            const latitude = javad.meas.position.latitude
            tryVerify(() => String(latitude.value).length > 0, 5000, "the receiver reports its position")
            const row = Tree.find(Tabs.content(params, 0), i => i.param === latitude)
            verify(row)
            tryVerify(() => Tree.texts(row).indexOf(String(latitude.value)) >= 0)

            toolbar.lastActivePage = Enums.LastActivePage.Files
            const logfiles = pageOf(set, Enums.LastActivePage.Files)
            const list = Tree.find(Tabs.content(logfiles, 0), i => i.modelLogfile !== undefined && i.itemAtIndex !== undefined)
            tryVerify(() => list.count > 0 && list.count === javad.logfile.list.files.count, 5000, "the receiver's files listed")
            const slots = Tabs.content(logfiles, 1)
            verify(Tree.byText(slots, "Start record") || Tree.byText(slots, "Stop record"))
            compare(errorSpy.count, 0, errorSpy.count ? errorSpy.signalArguments[0][0] : "")
        }

        function test_russianTitles() {
            const set = makeSet()
            mainModel.collection.language.selectLanguage(1)
            compare(Tabs.labels(pageOf(set, Enums.LastActivePage.ReceiverParams)), ["Измерения", "Связь", "Съемка"])
            compare(Tabs.labels(pageOf(set, Enums.LastActivePage.Files)), ["Файлы", "Слоты", "AFRM", "Текущие записи"])
            compare(Tabs.labels(pageOf(set, Enums.LastActivePage.Tools)), ["Диаграмма рассеивания"])
            verify(Tree.byText(Tabs.content(pageOf(set, Enums.LastActivePage.ReceiverParams), 0), "Передача данных"))
            mainModel.collection.language.selectLanguage(0)
            compare(Tabs.labels(pageOf(set, Enums.LastActivePage.ReceiverParams)), ["Measurements", "Communication", "Survey"])
        }

        // However the reset comes, the operator is taken to the Connect page
        // before the link drops, and the model connects again.
        function test_resetEndsOnTheConnectPage_data() {
            return [
                { tag: "the button, confirmed", shown: Enums.LastActivePage.ReceiverParams, button: true },
                { tag: "while the log files show", shown: Enums.LastActivePage.Files, button: false },
            ]
        }

        function test_resetEndsOnTheConnectPage(data) {
            const set = makeSet()
            toolbar.lastActivePage = data.shown
            pageWhenDropped = -1
            linkWhenShown = []
            const remember = () => { pageWhenDropped = toolbar.lastActivePage }
            const shown = () => { linkWhenShown.push(toolbar.lastActivePage + ":" + mainModel.isConnected()) }
            mainModel.disconnected.connect(remember)
            toolbar.lastActivePageChanged.connect(shown)
            connectedSpy.clear()
            disconnectedSpy.clear()
            if (data.button) {
                const button = Tree.find(Tabs.content(pageOf(set, Enums.LastActivePage.ReceiverParams), 0),
                                         i => i.text === "Reset Receiver" && i.modelJavad !== undefined)
                mouseClick(button)
                const dialog = button.resources.find(r => r instanceof Popup)
                tryCompare(dialog, "opened", true)
                mouseClick(Tree.find(dialog.contentItem, i => i instanceof Button && i.text === "Yes"))
            } else {
                javad.reset()
            }
            disconnectedSpy.wait(10000)
            mainModel.disconnected.disconnect(remember)
            toolbar.lastActivePageChanged.disconnect(shown)
            compare(pageWhenDropped, Enums.LastActivePage.Connect)
            // The page changes first, the reconnection drops the link after it.
            compare(linkWhenShown, [Enums.LastActivePage.Connect + ":true"])
            connectedSpy.wait(10000)
            verify(mainModel.isJavad())
            compare(toolbar.lastActivePage, Enums.LastActivePage.Connect)
            compare(errorSpy.count, 0, errorSpy.count ? errorSpy.signalArguments[0][0] : "")
        }
    }
}
