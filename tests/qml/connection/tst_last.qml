import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The last-connection panel: what it shows connected and idle, and its switch.
Item {
    id: root

    // The program's model; the fake below shadows `mainModel` for the documents.
    readonly property var standIn: mainModel

    width: 500
    height: 400

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    QtObject {
        id: notice

        property bool active: false
        property int opened: 0

        function open() {
            opened++
        }
    }

    TestCase {
        name: "LastConnection"
        when: windowShown

        readonly property var connection: device.connection
        readonly property int connect: Enums.LastActivePage.Connect
        readonly property int terminal: Enums.LastActivePage.Terminal

        function init() {
            device.family = ""
            device.toolbar.lastActivePage = connect
            device.toolbar.previousPage = -1
            connection.currentConnectionType = "Serial port"
            connection.currentConnection = "ttyUSB0, 115200"
            notice.active = false
            notice.opened = 0
            device.clear()
        }

        function make(height) {
            const component = device.component("qrc:/main/Qml/Connection/Last.qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, root, {
                width: 400, height: height || 240, page: connect, model: connection,
                logging: notice, modelMainToolbar: device.toolbar
            })
            verify(panel)
            return panel
        }

        function action(panel) {
            return Tree.find(panel, i => i instanceof T.Switch)
        }

        function typeText(panel) {
            return Tree.find(panel, i => i.fontShift === 6)
        }

        function paramsText(panel) {
            return Tree.all(panel, i => i.fontShift === 6)[1]
        }

        function verifyLook(panel, connected) {
            compare(panel.titleName, connected ? "Current connection" : "Last connection")
            compare(action(panel).checked, connected)
            const type = typeText(panel)
            compare(String(type.color), connected ? "#008000" : "#000000")
            compare(type.opacity, connected ? 1 : 0.35)
            const params = paramsText(panel)
            compare(String(params.color), String(type.color))
            compare(params.opacity, type.opacity)
        }

        function test_aFirstStartWithoutHistoryShowsNothingToReopen() {
            connection.currentConnectionType = ""
            connection.currentConnection = ""
            const panel = make()
            compare(device.calls, ["updateCurrent"])
            compare(panel.titleName, "Last connection")
            verify(!action(panel).checked)
            verify(!action(panel).enabled)
            compare(typeText(panel).text, "")
        }

        function test_theLastConnectionIsShownIdleAtCreation() {
            const panel = make()
            verifyLook(panel, false)
            compare(typeText(panel).text, "Serial port")
            verify(action(panel).enabled)
        }

        function test_switchingOnReopensTheLastConnection() {
            const panel = make()
            device.clear()
            mouseClick(action(panel))
            compare(device.calls, ["openLastPort"])
            verify(action(panel).checked)
            compare(panel.titleName, "Last connection")

            connection.currentConnection = "ttyUSB0, 115200 (open)"
            device.connectDevice("javad")
            compare(device.count("updateCurrent"), 1)
            verifyLook(panel, true)
            compare(paramsText(panel).text, "ttyUSB0, 115200 (open)")
        }

        function test_aFailedReopenLeavesTheSwitchOnUntilTheNextClickOrLanguageChange() {
            const panel = make()
            mouseClick(action(panel))
            verify(action(panel).checked)
            device.clear()
            mouseClick(action(panel))
            verify(!action(panel).checked)
            compare(device.calls, ["openLastPort"])
            mouseClick(action(panel))
            verify(action(panel).checked)
            device.mainModel.appLanguageChanged()
            verifyLook(panel, false)
        }

        // The model reports a failed open only as an error: the switch then reads
        // off, since nothing is open; an error while connected leaves it on.
        function test_theSwitchFollowsWhetherThePortIsOpenAfterAnError_data() {
            return [
                { tag: "reopening failed", family: "", clicks: 1, checked: false },
                { tag: "an error while connected", family: "javad", clicks: 0, checked: true },
                { tag: "an error while idle", family: "", clicks: 0, checked: false },
            ]
        }

        function test_theSwitchFollowsWhetherThePortIsOpenAfterAnError(data) {
            const panel = make()
            if (data.family)
                device.connectDevice(data.family)
            for (let i = 0; i < data.clicks; ++i)
                mouseClick(action(panel))
            verify(action(panel).checked === (data.family !== "" || data.clicks > 0))
            device.clear()
            device.mainModel.error("Port busy")
            verifyLook(panel, data.checked)
            compare(device.calls.filter(c => c.startsWith("open") || c.startsWith("close")), [])
            compare(device.count("updateCurrent"), 0)
            // A later attempt is a single click away.
            if (!data.family) {
                mouseClick(action(panel))
                compare(device.calls.filter(c => c.startsWith("open")), ["openLastPort"])
            }
        }

        function test_switchingOffWhileLoggingKeepsTheConnection() {
            const panel = make()
            device.connectDevice("javad")
            notice.active = true
            device.clear()
            mouseClick(action(panel))
            verify(action(panel).checked)
            compare(notice.opened, 1)
            compare(device.calls, [])
        }

        function test_switchingOffClosesThePortAndTheIdleLookFollowsDisconnected() {
            const panel = make()
            device.connectDevice("javad")
            device.clear()
            mouseClick(action(panel))
            compare(device.calls, ["closeCurrentPort", "message:"])
            // The look changes only when the model reports the disconnection.
            compare(panel.titleName, "Current connection")
            connection.currentConnection = "ttyUSB1, 9600"
            device.disconnectDevice()
            verifyLook(panel, false)
            compare(paramsText(panel).text, "ttyUSB1, 9600")
            compare(device.count("updateCurrent"), 0)
        }

        function test_aDisconnectionOnAnotherPageShowsTheIdleLookOnReturn() {
            const panel = make()
            device.connectDevice("javad")
            device.toolbar.show(terminal)
            // The main window makes the connect page current before the panel hears of it.
            device.family = ""
            device.toolbar.show(connect)
            device.mainModel.disconnected()
            verifyLook(panel, false)
        }

        function test_aConnectionInTerminalModeKeepsTheIdleLookUntilTheConnectPageIsShown() {
            const panel = make()
            device.toolbar.show(terminal)
            device.connectDevice("other")
            verifyLook(panel, false)
            device.toolbar.show(connect)
            verifyLook(panel, true)
        }

        function test_aLanguageChangeSetsTheHeadingAgain_data() {
            return [
                { tag: "connected", family: "javad", connected: true },
                { tag: "disconnected", family: "", connected: false },
            ]
        }

        function test_aLanguageChangeSetsTheHeadingAgain(data) {
            const panel = make()
            if (data.family)
                device.connectDevice(data.family)
            device.clear()
            device.mainModel.appLanguageChanged()
            verifyLook(panel, data.connected)
            compare(device.count("updateCurrent"), 0)
        }

        function test_theTitleBarAndTextsAreLaidOut() {
            connection.currentConnection = "a very long list of connection parameters that cannot fit on two lines of this panel at all"
            const panel = make()
            const check = action(panel)
            const title = Tree.find(panel, i => i.name === "Last connection")
            compare(title.parent.height, 35)
            compare(check.height, 28)
            compare(check.opacity, 0.9)
            compare(title.x, check.width)
            compare(title.x + title.width, check.x)
            const type = typeText(panel)
            const params = paramsText(panel)
            const block = type.parent
            compare(type.height, block.height * 0.4)
            compare(params.y, type.height)
            compare(params.height, block.height - type.height)
            compare(params.maximumLineCount, 2)
            verify(params.truncated)
        }

        // The kind stands on its padding at the foot of two fifths of the
        // block, or, in a panel too short for that (a laptop's screen), in a
        // box that holds its line: never rising out of the block into the
        // heading. The parameters keep at least one line below it.
        function test_theKindKeepsItsLineInAShortPanel_data() {
            return [
                { tag: "a tall panel", height: 240, share: true },
                { tag: "a laptop's panel", height: 134, share: false },
                { tag: "a panel with room for one line of each", height: 128, share: false },
            ]
        }

        function test_theKindKeepsItsLineInAShortPanel(data) {
            const panel = make(data.height)
            panel.updateAll(true)
            const type = typeText(panel)
            const params = paramsText(panel)
            const block = type.parent
            compare(type.lineCount, 1)
            verify(type.contentHeight <= type.height - type.bottomPadding,
                   "a line of " + type.contentHeight + " in " + (type.height - type.bottomPadding))
            if (data.share)
                compare(type.height, block.height * 0.4)
            else
                verify(type.height > block.height * 0.4)
            compare(params.y, type.height)
            verify(params.height >= params.contentHeight / params.lineCount,
                   "a line of " + params.contentHeight / params.lineCount + " in " + params.height)
        }

        function view(panel) {
            return Tree.find(panel, i => i instanceof Flickable)
        }

        // Where the letters of the kind (set at the foot of its box) start and
        // those of the parameters (set at the head of theirs) end, in the
        // scrolled content.
        function kindTop(type) {
            return type.y + type.height - type.bottomPadding - type.contentHeight
        }

        function paramsBottom(params) {
            return params.y + params.topPadding + params.contentHeight
        }

        // A panel too short for its block (a laptop's, a small window's)
        // scrolls through everything the block draws, the parameters on one
        // line or wrapped on two; given the height it asks for, it shows all
        // of it at rest, with nothing to scroll.
        function test_aShortPanelScrollsToAllItsTextsAndAsksForTheirRoom_data() {
            return [
                { tag: "one line, a panel shorter than a line", height: 60,
                  params: "ttyUSB0, 115200", lines: 1 },
                { tag: "one line, a laptop's panel", height: 90,
                  params: "ttyUSB0, 115200", lines: 1 },
                { tag: "two lines, a panel shorter than a line", height: 60,
                  params: "192.168.100.200:2101, a mount point of the caster with a long name", lines: 2 },
                { tag: "two lines, a laptop's panel", height: 134,
                  params: "192.168.100.200:2101, a mount point of the caster with a long name", lines: 2 },
            ]
        }

        function test_aShortPanelScrollsToAllItsTextsAndAsksForTheirRoom(data) {
            connection.currentConnection = data.params
            const panel = make(data.height)
            panel.updateAll(true)
            const list = view(panel)
            const type = typeText(panel)
            const params = paramsText(panel)
            compare(params.lineCount, data.lines, "the parameters on their lines")
            verify(list.contentHeight > list.height, "a panel of " + data.height + " has its block scroll")
            verify(kindTop(type) >= -0.5, "the kind starts " + kindTop(type) + " above the content")
            verify(paramsBottom(params) <= list.contentHeight + 0.5,
                   "the parameters end at " + paramsBottom(params) + " in a content of " + list.contentHeight)
            // Scrolled to its end, the view shows the parameters' last line.
            list.contentY = list.contentHeight - list.height
            verify(paramsBottom(params) - list.contentY <= list.height + 0.5)

            panel.height = panel.heightNeeded
            list.contentY = 0
            verify(list.contentHeight <= list.height + 0.5,
                   "a content of " + list.contentHeight + " in a view of " + list.height)
            verify(kindTop(type) >= -0.5)
            verify(paramsBottom(params) <= list.height + 0.5,
                   "the parameters end at " + paramsBottom(params) + " in a view of " + list.height)
            compare(params.lineCount, data.lines, "the parameters on their lines")
        }
    }
}
