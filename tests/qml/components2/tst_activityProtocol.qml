import QtQuick
import QtTest
import Enums

// When pages and sections call update() and idle() on their models.
Item {
    id: root

    width: 600
    height: 600

    // Read here, where `mainModel` is still the program's own.
    readonly property var programModel: mainModel

    Journal {
        id: recorder
    }

    FakeDevice {
        id: device

        realModel: root.programModel
    }

    Component {
        id: activityModel

        ActivityModel {
            journal: recorder
        }
    }

    TestCase {
        name: "ActivityProtocol"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property int connect: Enums.LastActivePage.Connect
        readonly property int terminal: Enums.LastActivePage.Terminal
        readonly property int satellites: Enums.LastActivePage.Satellites
        readonly property int tools: Enums.LastActivePage.Tools

        // Models outlive the views that drive them, as in the program.
        property var models: []

        function init() {
            models.forEach(model => model.destroy())
            models = []
            toolbar.lastActivePage = connect
            device.deviceConnected = false
            recorder.clear()
        }

        function model(tag, expanded) {
            const model = activityModel.createObject(root, { tag: tag, expanded: expanded === true })
            models.push(model)
            return model
        }

        function make(url, props) {
            const component = device.component(url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, root, props)
            verify(object, url)
            return object
        }

        function pageAction(tag, page) {
            return make("qrc:/main/Qml/Components/PageAction.qml", { model: model(tag), page: page })
        }

        function section(tag, page, expanded) {
            return make(Qt.resolvedUrl("Section.qml"), { model: model(tag, expanded), page: page })
        }

        function switchTo(page) {
            toolbar.lastActivePage = page
        }

        function test_pageActionAtCreation_data() {
            return [
                { tag: "current page while connected", connected: true, current: true, calls: ["p.update"] },
                { tag: "other page while connected", connected: true, current: false, calls: [] },
                { tag: "current page while disconnected", connected: false, current: true, calls: [] },
            ]
        }

        function test_pageActionAtCreation(data) {
            switchTo(terminal)
            device.deviceConnected = data.connected
            pageAction("p", data.current ? terminal : tools)
            compare(recorder.entries, data.calls)
        }

        function test_pageBecomingCurrentWhileDisconnectedWaitsForTheConnection() {
            pageAction("p", terminal)
            switchTo(terminal)
            compare(recorder.entries, [])
            device.connectDevice()
            compare(recorder.entries, ["p.update"])
        }

        function test_connectingUpdatesOnlyTheCurrentPage() {
            switchTo(terminal)
            pageAction("current", terminal)
            pageAction("other", tools)
            device.connectDevice()
            compare(recorder.entries, ["current.update"])
        }

        function test_disconnectingIdlesEveryPageAndSection() {
            switchTo(terminal)
            device.connectDevice()
            pageAction("current", terminal)
            pageAction("other", tools)
            section("open", terminal, true)
            section("closed", terminal, false)
            section("elsewhere", tools, true)
            recorder.clear()
            device.disconnectDevice()
            compare(recorder.entries.slice().sort(),
                    ["closed.idle", "current.idle", "elsewhere.idle", "open.idle", "other.idle"])
        }

        function test_switchingPagesUpdatesTheNewAndIdlesTheLeftPageOnly() {
            switchTo(terminal)
            device.connectDevice()
            pageAction("terminal", terminal)
            pageAction("satellites", satellites)
            pageAction("tools", tools)
            section("terminal open", terminal, true)
            section("terminal closed", terminal, false)
            section("satellites open", satellites, true)
            section("satellites closed", satellites, false)
            recorder.clear()

            switchTo(satellites)
            compare(recorder.entries.slice().sort(),
                    ["satellites open.update", "satellites.update", "terminal open.idle", "terminal.idle"])
            recorder.clear()
            switchTo(tools)
            compare(recorder.entries.slice().sort(), ["satellites open.idle", "satellites.idle", "tools.update"])
        }

        function test_switchingPagesWhileDisconnectedCallsNothing() {
            switchTo(terminal)
            pageAction("terminal", terminal)
            section("open", satellites, true)
            switchTo(satellites)
            switchTo(tools)
            compare(recorder.entries, [])
        }

        function test_sectionAtCreationNeedsItsPageConnectionAndOpenState_data() {
            return [
                { tag: "open, current, connected", expanded: true, current: true, connected: true, calls: ["s.update"] },
                { tag: "closed", expanded: false, current: true, connected: true, calls: [] },
                { tag: "other page", expanded: true, current: false, connected: true, calls: [] },
                { tag: "disconnected", expanded: true, current: true, connected: false, calls: [] },
            ]
        }

        function test_sectionAtCreationNeedsItsPageConnectionAndOpenState(data) {
            switchTo(terminal)
            device.deviceConnected = data.connected
            const item = section("s", data.current ? terminal : tools, data.expanded)
            compare(item.expanded, data.expanded)
            compare(recorder.entries, data.calls)
        }

        function test_togglingASectionWhileConnectedStoresTheStateThenCalls() {
            switchTo(terminal)
            device.connectDevice()
            const item = section("s", terminal, false)
            switchTo(tools)
            switchTo(terminal)
            compare(recorder.entries, [], "a closed section stays idle when its page is shown")
            item.expanded = true
            compare(recorder.entries, ["s.expanded=true", "s.update"])
            item.expanded = false
            compare(recorder.entries, ["s.expanded=true", "s.update", "s.expanded=false", "s.idle"])
        }

        function test_openingASectionWhileDisconnectedOnlyStoresTheState() {
            switchTo(terminal)
            const item = section("s", terminal, false)
            item.expanded = true
            compare(recorder.entries, ["s.expanded=true"])
            device.connectDevice()
            compare(recorder.entries, ["s.expanded=true", "s.update"])
        }

        function test_aChangeComingFromTheModelIsFollowedWithoutCalls() {
            switchTo(terminal)
            device.connectDevice()
            const item = section("s", terminal, false)
            item.model.expanded = true
            compare(item.expanded, true)
            compare(recorder.entries, ["s.expanded=true"])
        }

        function test_destroyingAnActiveViewIdlesItsModel_data() {
            return [
                { tag: "current page", kind: "page", current: true, calls: ["v.update", "v.idle"] },
                { tag: "open section", kind: "section", expanded: true, current: true, calls: ["v.update", "v.idle"] },
                { tag: "closed section", kind: "section", expanded: false, current: true, calls: [] },
                { tag: "page of another page", kind: "page", current: false, calls: [] },
            ]
        }

        function test_destroyingAnActiveViewIdlesItsModel(data) {
            switchTo(terminal)
            device.connectDevice()
            const page = data.current ? terminal : tools
            const item = data.kind === "page" ? pageAction("v", page) : section("v", page, data.expanded)
            item.destroy()
            wait(0)
            compare(recorder.entries.filter(entry => !entry.includes("expanded")), data.calls)
        }

        function test_destroyingAViewAlreadyIdledCallsNothingMore() {
            switchTo(terminal)
            device.connectDevice()
            const item = pageAction("v", terminal)
            switchTo(tools)
            item.destroy()
            wait(0)
            compare(recorder.entries, ["v.update", "v.idle"])
        }
    }
}
