import QtQuick
import QtQuick.Controls
import QtTest
import QtCore
import Enums
import "../shared/Tree.js" as Tree

// The modem's Tools page against the simulated modem: the restart and the
// reconnection that follows it, the firmware panel and its upload button with
// a loader of the test's own, a real upload of a generated file through the
// terminal-mode entry, and that entry's layout and open state.
Item {
    id: root

    readonly property Item contentItem: stage

    width: 1400
    height: 900

    Item {
        id: stage

        anchors.fill: parent
    }

    Harness {
        id: h
    }

    // What happened, in order: page changes, connection ends and starts.
    property var events: []
    property real disconnectedAt: 0
    property real connectedAt: 0

    Connections {
        target: mainModel

        function onDisconnected() {
            root.events = root.events.concat(["disconnected"])
            root.disconnectedAt = Date.now()
        }

        function onConnected() {
            root.events = root.events.concat(["connected"])
            root.connectedAt = Date.now()
        }
    }

    Connections {
        target: h.toolbar

        function onLastActivePageChanged() {
            if (h.toolbar.lastActivePage === Enums.LastActivePage.Connect)
                root.events = root.events.concat(["connect page"])
        }
    }

    // A firmware loader of the test's own.
    QtObject {
        id: fakeLoader

        property int starts: 0
        property int cancels: 0
        property var lastUrl
        property QtObject progress: QtObject {
            property real curSize: 0
            property real fileSize: 0
            property int countValids: 0
            property int countRepeats: 0
            property int countBlocks: 0
        }

        signal readyOccured()
        signal errorOccured(string text)
        signal successOccured()

        function start(url) { ++starts; lastUrl = url }
        function cancel() { ++cancels }
    }

    TestCase {
        name: "ModemTools"
        when: windowShown

        readonly property var tools: h.modem.tools
        readonly property var terminalModem: mainModel.collection.terminalMode.terminal.tools.velmarModem

        function initTestCase() {
            h.connectModem(this)
        }

        function init() {
            h.connectModem(this)
            h.toolbar.lastActivePage = Enums.LastActivePage.Tools
            h.reset()
            root.events = []
            fakeLoader.starts = 0
            fakeLoader.cancels = 0
        }

        function make(url, props, parentItem) {
            const component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, parentItem || stage, props)
            verify(item, url)
            return item
        }

        function holder(w, hgt) {
            return createTemporaryQmlObject("import QtQuick; Item { width: " + w + "; height: " + hgt + " }", stage)
        }

        function toolsPage() {
            const area = holder(920, 700)
            return make("qrc:/main/Qml/VelmarModem/Tools.qml", { page: Enums.LastActivePage.Tools }, area)
        }

        function test_panels() {
            const page = toolsPage()
            const panels = Tree.all(page, i => i.dynamicHeight !== undefined && i.name !== undefined)
            compare(panels.map(p => p.name), ["Firmware", "Additional"])
            compare(panels[0].width, 300)
            compare(panels[1].width, 300)
            compare(panels[1].x, 300 + mainModel.collection.style.size.margin.betweenGroups)
            verify(Tree.find(panels[1], i => i.text === "Reset Modem"))
        }

        function restartButton(page) {
            tryVerify(() => Tree.find(page, i => i.objectName === "modemRestart") !== null)
            return Tree.find(page, i => i.objectName === "modemRestart")
        }

        function test_restartAnsweredNo() {
            tools.reset.expanded = true
            const page = toolsPage()
            const button = restartButton(page)
            compare(button.width, button.parent.width * 0.75)
            button.clicked()
            tryVerify(() => h.popup(button, "Are you sure to restart the modem?") !== null)
            const dialog = h.popup(button, "Are you sure to restart the modem?")
            mouseClick(Tree.find(dialog.contentItem, i => i.text === "No"))
            wait(500)
            verify(h.traffic.indexOf("cfg.restart") < 0, "nothing asked of the modem")
            compare(root.events, [])
            verify(mainModel.isConnected())
            tools.reset.expanded = false
        }

        function test_restartReconnects_data() {
            return [
                { tag: "confirmed on the Tools page", shown: Enums.LastActivePage.Tools, expanded: true, click: true },
                { tag: "started while the terminal shows, section closed", shown: Enums.LastActivePage.Terminal,
                  expanded: false, click: false },
            ]
        }

        function test_restartReconnects(data) {
            tools.reset.expanded = data.expanded
            const page = toolsPage()
            const button = restartButton(page)
            h.toolbar.lastActivePage = data.shown
            if (data.click) {
                button.clicked()
                tryVerify(() => h.popup(button, "Are you sure to restart the modem?") !== null)
                mouseClick(Tree.find(h.popup(button, "Are you sure to restart the modem?").contentItem, i => i.text === "Yes"))
            } else {
                tools.reset.restart()
            }
            tryVerify(() => root.events.indexOf("disconnected") >= 0, 5000)
            verify(h.traffic.indexOf("!VAL,cfg.restart,1") >= 0)
            compare(h.toolbar.lastActivePage, Enums.LastActivePage.Connect)
            // The page moves before the port's end is announced, and the
            // reconnection waits the modem's 20 s (a test second is 50 ms).
            tryVerify(() => root.events.indexOf("connected") >= 0, 10000)
            compare(root.events, ["connect page", "disconnected", "connected"])
            verify(root.connectedAt - root.disconnectedAt >= 900, "waited " + (root.connectedAt - root.disconnectedAt))
            verify(mainModel.isVelmarModem())
            tools.reset.expanded = false
        }

        function test_firmwarePanelFollowsThePort() {
            const area = holder(300, 400)
            area.visible = false
            const panel = make("qrc:/main/Qml/VelmarModem/Tools/FwLoader.qml", { model: { fwLoader: fakeLoader }, width: 300 }, area)
            const warning = Tree.find(panel, i => i.color !== undefined && String(i.text).startsWith("Warning:"))
            const hint = Tree.find(panel, i => String(i.text).startsWith("In case of any errors"))
            const button = Tree.find(panel, i => i.objectName === "modemUpload")
            area.visible = true
            verify(mainModel.serialPort())
            verify(!warning.visible)
            verify(button.enabled)
            compare(button.y, hint.y + hint.height + 10)
            compare(button.width, 150)
            compare(button.x, 75)
        }

        function progressPopup(button) {
            return h.popup(button, "Size, B")
        }

        function test_uploadButtonWithItsLoader() {
            const area = holder(300, 400)
            const button = make("qrc:/main/Qml/VelmarModem/Tools/FwLoader/OpenFileButton.qml", { model: fakeLoader, width: 150 }, area)
            // The dialog's choice goes to the loader unchanged; closing it without one does nothing.
            const dialog = Array.from(button.data).find(o => o && o.fileChosen !== undefined)
            compare(dialog.nameFilters, ["Velmar Modem FW files (*.bin)", "All files (*.*)"])
            dialog.rejected()
            compare(fakeLoader.starts, 0)
            dialog.fileChosen("file:///tmp/fw.bin")
            compare(fakeLoader.starts, 1)
            compare(String(fakeLoader.lastUrl), "file:///tmp/fw.bin")
            // A failure before the loader is ready: the text, no popup.
            fakeLoader.errorOccured("Cannot open the file (/tmp/none.bin)")
            compare(h.lastError(), "Cannot open the file (/tmp/none.bin)")
            wait(100)
            compare(progressPopup(button), null)

            fakeLoader.progress.fileSize = 2048
            fakeLoader.progress.curSize = 1023.6
            fakeLoader.progress.countValids = 3
            fakeLoader.progress.countRepeats = 1
            fakeLoader.progress.countBlocks = 8
            fakeLoader.readyOccured()
            tryVerify(() => progressPopup(button) !== null)
            const popup = progressPopup(button)
            verify(Tree.find(popup.contentItem, i => i.text === "1024 / 2048"))
            verify(Tree.find(popup.contentItem, i => i.text === "3 / 1 / 8"))
            fakeLoader.progress.countValids = 4
            verify(Tree.find(popup.contentItem, i => i.text === "4 / 1 / 8"), "the rows follow the loader")
            keyClick(Qt.Key_Escape)
            verify(popup.opened, "Escape leaves it open")
            mouseClick(Tree.find(popup.contentItem, i => i.objectName === "modemUploadCancel"))
            compare(fakeLoader.cancels, 1)
            tryVerify(() => !popup.visible)

            fakeLoader.readyOccured()
            tryVerify(() => progressPopup(button) !== null)
            fakeLoader.successOccured()
            compare(h.messages, ["Firmware is uploaded"])
            tryVerify(() => !progressPopup(button))
            verify(mainModel.isConnected(), "the button alone keeps the port open")
        }

        function test_successOnTheToolsPageReconnects() {
            const area = holder(300, 400)
            make("qrc:/main/Qml/VelmarModem/Tools/FwLoader.qml", { model: { fwLoader: fakeLoader }, width: 300 }, area)
            fakeLoader.readyOccured()
            fakeLoader.successOccured()
            compare(h.messages.filter(m => m === "Firmware is uploaded").length, 1)
            compare(h.toolbar.lastActivePage, Enums.LastActivePage.Connect)
            tryVerify(() => root.events.indexOf("connected") >= 0, 10000)
            compare(root.events, ["connect page", "disconnected", "connected"])
            verify(root.connectedAt - root.disconnectedAt >= 900)
            // Besides the success, the status line counts the wait down.
            const wait = h.messages.filter(m => m !== "Firmware is uploaded")
            verify(wait.indexOf("Reconnect in 20s ...") >= 0, wait.join(" | "))
            verify(wait.every(m => m === "" || /^Reconnect in \d+s \.\.\.$/.test(m)), wait.join(" | "))
        }

        // A small firmware image written where the test may write.
        function writeImage(name, size) {
            let text = ""
            for (let i = 0; i < size; ++i)
                text += String.fromCharCode(33 + (i * 7 + (i >> 3)) % 90)
            const url = StandardPaths.writableLocation(StandardPaths.TempLocation) + "/" + name
            const xhr = new XMLHttpRequest()
            let done = false
            xhr.onreadystatechange = () => { done = xhr.readyState === XMLHttpRequest.DONE }
            xhr.open("PUT", url)
            xhr.send(text)
            tryVerify(() => done, 5000, "the image is written")
            return url
        }

        function entry(w) {
            return make("qrc:/main/Qml/TerminalMode/Terminal/Tools/VelmarModem.qml", { model: terminalModem, width: w || 400 })
        }

        function test_realUploadThroughTheTerminalModeEntry() {
            const url = writeImage("modem-fw-" + Date.now() + ".bin", 1300)
            const loader = terminalModem.fwLoader
            const item = entry()
            const button = Tree.find(item, i => i.objectName === "modemUpload")
            verify(button.enabled)
            const ready = signalSpy(loader, "readyOccured")
            const success = signalSpy(loader, "successOccured")
            loader.start(url)
            compare(h.errors, [])
            ready.wait(5000)
            tryVerify(() => progressPopup(button) !== null)
            success.wait(10000)
            compare(loader.progress.countBlocks, 6)
            compare(loader.progress.countValids, 6)
            compare(loader.progress.countRepeats, 1, "the modem asked for block 4 again")
            compare(loader.progress.curSize, 1300)
            compare(loader.progress.fileSize, 1300)
            compare(h.messages, ["Firmware is uploaded"])
            tryVerify(() => !progressPopup(button))
            wait(300)
            verify(mainModel.isConnected(), "no reconnection in the terminal-mode entry")
            compare(root.events, [])

            // Cancelled after the first block: nothing reported later.
            h.reset()
            const error = signalSpy(loader, "errorOccured")
            loader.start(url)
            ready.wait(5000)
            tryVerify(() => progressPopup(button) !== null)
            mouseClick(Tree.find(progressPopup(button).contentItem, i => i.objectName === "modemUploadCancel"))
            tryVerify(() => !progressPopup(button))
            const successes = success.count
            wait(2500)
            compare(success.count, successes)
            compare(error.count, 0)
            compare(h.messages, [])
        }

        function test_uploadReadsOnlyALocalFile_data() {
            return [
                { tag: "missing file", url: "file:///nonexistent/fw.bin", shown: "/nonexistent/fw.bin" },
                { tag: "not a local file", url: "http://127.0.0.1:9/fw.bin", shown: "http://127.0.0.1:9/fw.bin" },
            ]
        }

        function test_uploadReadsOnlyALocalFile(data) {
            const loader = terminalModem.fwLoader
            const item = entry()
            const ready = signalSpy(loader, "readyOccured")
            loader.start(data.url)
            compare(h.lastError(), "Cannot open the file (" + data.shown + ")")
            wait(200)
            compare(ready.count, 0)
            verify(h.traffic.indexOf("fw.begin") < 0)
        }

        // The modem's readings, polled while its Tools page shows, wait while
        // the firmware goes over the line, and come again after it.
        function test_nothingPolledDuringAnUpload() {
            const url = writeImage("modem-fw-poll-" + Date.now() + ".bin", 10000)
            const loader = terminalModem.fwLoader
            const success = signalSpy(loader, "successOccured")
            h.modem.update() // as the Tools page does while it shows
            try {
                tryVerify(() => h.traffic.indexOf("!VAL,adc.") >= 0, 20000, "the readings are polled")
                h.reset()
                loader.start(url)
                success.wait(30000)
                compare(h.errors, [])
                const from = h.traffic.indexOf("!VAL,fw.block,")
                const to = h.traffic.indexOf("!VAL,fw.end,")
                verify(from >= 0 && to > from, "the blocks went over the line")
                const during = h.traffic.slice(from, to)
                compare(during.split("!VAL,fw.block,").length - 1, 40)
                verify(during.indexOf("adc.") < 0, "polled during the upload: " + during.match(/!VAL,adc\.[^\r\n]*/g))
                h.reset()
                tryVerify(() => h.traffic.indexOf("!VAL,adc.") >= 0, 20000, "the polling resumes")
            } finally {
                h.modem.idle()
            }
        }

        // A file larger than any modem firmware is refused before anything
        // is read or sent; one at the limit is taken.
        function test_aFileTooLargeIsRefused_data() {
            return [
                { tag: "one byte over", size: 1048577, refused: true },
                { tag: "at the limit", size: 1048576, refused: false },
            ]
        }

        function test_aFileTooLargeIsRefused(data) {
            const url = writeImage("modem-fw-size-" + data.size + ".bin", data.size)
            const loader = terminalModem.fwLoader
            const ready = signalSpy(loader, "readyOccured")
            const failed = signalSpy(loader, "errorOccured")
            h.reset()
            try {
                loader.start(url)
                if (data.refused) {
                    compare(failed.count, 1)
                    compare(failed.signalArguments[0][0],
                            "The file is too large for the modem's firmware (" + url.replace("file://", "")
                            + "): 1048577 bytes, at most 1048576")
                    wait(500)
                    compare(ready.count, 0)
                    verify(h.traffic.indexOf("fw.begin") < 0, "nothing is announced")
                } else {
                    ready.wait(5000)
                    compare(failed.count, 0)
                    compare(loader.progress.fileSize, 1048576)
                    compare(loader.progress.countBlocks, 4096)
                }
            } finally {
                loader.cancel()
            }
        }

        // Over the network the panel warns and offers no upload; the port is
        // asked again each time the page is shown.
        function test_uploadOfferedOverASerialPortOnly() {
            h.toolbar.lastActivePage = Enums.LastActivePage.Terminal
            h.disconnectModem(this)
            const connection = mainModel.collection.connection
            const connected = signalSpy(mainModel, "connected")
            const overTheNetwork = () => {
                connection.source = Enums.ConnectionSource.Network
                connection.port.network.host = "127.0.0.1"
                connection.port.network.port = String(simulatorPorts.velmarModem)
                connected.clear()
                mainModel.openNewPort()
                connected.wait(10000)
                verify(mainModel.isVelmarModem())
                verify(!mainModel.serialPort())
            }
            overTheNetwork()
            try {
                const page = toolsPage()
                const warning = Tree.find(page, i => String(i.text).startsWith("Warning:"))
                const button = Tree.find(page, i => i.objectName === "modemUpload")
                const hint = Tree.find(page, i => String(i.text).startsWith("In case of any errors"))
                const warns = () => warning.visible && !button.enabled
                    && button.y === warning.y + warning.height + 10
                const offers = () => !warning.visible && button.enabled
                    && button.y === hint.y + hint.height + 10
                h.toolbar.lastActivePage = Enums.LastActivePage.Tools
                verify(warns(), "shown over the network: the warning")

                // A serial connection made while the page is hidden: asked when it shows.
                h.toolbar.lastActivePage = Enums.LastActivePage.Terminal
                h.disconnectModem(this)
                h.connectModem(this)
                verify(mainModel.serialPort())
                h.toolbar.lastActivePage = Enums.LastActivePage.Tools
                verify(offers(), "shown over a serial port: the upload")

                // And the other way round.
                h.toolbar.lastActivePage = Enums.LastActivePage.Terminal
                h.disconnectModem(this)
                overTheNetwork()
                h.toolbar.lastActivePage = Enums.LastActivePage.Tools
                verify(warns(), "shown over the network again: the warning")
            } finally {
                h.toolbar.lastActivePage = Enums.LastActivePage.Terminal
                h.disconnectModem(this)
                h.connectModem(this)
            }
        }

        function test_entryLayoutAndOpenState() {
            terminalModem.expanded = false
            const item = entry(220)
            const names = ["modemPluses", "modemRawRestart", "modemP", "modemRun"]
            const buttons = names.map(n => Tree.find(item, i => i.objectName === n))
            compare(buttons.map(b => b.text), ["+++", "restart", "p", "run"])
            buttons.forEach((b, n) => {
                compare(b.width, 50)
                compare(b.height, 50)
                compare(b.x, 4 + n * 54)
            })
            item.expanded = true
            compare(terminalModem.expanded, true)
            item.expanded = false
            compare(terminalModem.expanded, false)
            terminalModem.expanded = true
            compare(item.expanded, false, "the entry keeps its own value once toggled")
            terminalModem.expanded = false
        }

        function signalSpy(target, name) {
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy {}", root)
            spy.target = target
            spy.signalName = name
            return spy
        }
    }
}
