import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The recording control panel: free memory, the slot boxes with their
// switches, settings and current files, the recording clock and the start and
// stop button, each following the model's recording state.
Item {
    id: root

    readonly property var standIn: mainModel
    readonly property Item contentItem: content

    width: 500
    height: 900

    Item {
        id: content

        anchors.fill: parent
    }

    FakeJavad {
        id: device

        realModel: root.standIn
    }

    Component {
        id: holderComponent

        Item {
            width: 420
            height: 880
        }
    }

    TestCase {
        name: "RecordingControl"
        when: windowShown

        readonly property var slotA: device.logfile.file.dynamicData[0]
        readonly property var slotB: device.logfile.file.dynamicData[1]

        function init() {
            wait(1) // the last test's panels are gone before their model is used again
            device.connected = true
            device.downloadMode = false
            device.mode.value = false
            device.logfile.file.requestData.files.values = ["a", "b"]
            device.logfile.file.afrmData.period.value = 10
            device.logfile.memory.free.value = "104857600"
            device.logfile.memory.available.value = "536870912"
            for (const slot of [slotA, slotB]) {
                slot.defaultData.recordAvailable.value = false
                slot.defaultData.prefix.value = "log"
                slot.statusData.currentName.value = ""
                slot.statusData.currentSize.value = 0
            }
            device.toolbar.lastActivePage = Enums.LastActivePage.Files
            device.toolbar.previousPage = -1
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Javad/Logfiles/ControlPanel.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, content)
            const panel = component.createObject(holder, { page: Enums.LastActivePage.Files, model: device.logfile })
            verify(panel)
            return panel
        }

        function boxes(panel) {
            const list = Tree.listView(panel)
            tryVerify(() => list.count === 0 || list.itemAtIndex(list.count - 1) !== null)
            const out = []
            for (let i = 0; i < list.count; ++i)
                out.push(Tree.find(list.itemAtIndex(i), item => item.topMargin === 14))
            return out
        }

        function process(box) {
            return Tree.find(box, i => i.setAction !== undefined)
        }

        function recordSwitch(box) {
            return Tree.find(box, i => i instanceof Switch)
        }

        function clock(panel) {
            return Tree.find(panel, i => i.downloadMode !== undefined)
        }

        function timer(panel) {
            return clock(panel).resources.find(r => r.interval === 1000)
        }

        function tick(panel, n) {
            for (let i = 0; i < (n || 1); ++i)
                timer(panel).triggered()
        }

        function startButton(panel) {
            return Tree.find(panel, i => i instanceof Button)
        }

        function figures(panel) {
            return Tree.find(panel, i => i.memoryInBytes !== undefined)
        }

        function statusCalls() {
            return device.actions().filter(c => c.indexOf(".status.") > 0)
        }

        function test_oneBoxPerSlot() {
            const panel = make()
            let shown = boxes(panel)
            compare(shown.length, 2)
            compare(shown.map(b => Tree.find(b, i => i.font && i.font.pointSize === 18).text), ["Slot A", "Slot B"])
            compare(Tree.listView(panel).itemAtIndex(1).height, 204)
            compare(shown[1].height, 200)
            device.logfile.file.requestData.files.values = ["c1"]
            shown = boxes(panel)
            compare(shown.length, 1)
            compare(Tree.find(shown[0], i => i.font && i.font.pointSize === 18).text, "Slot C1")
            device.logfile.file.requestData.files.values = []
            compare(boxes(panel).length, 0)
        }

        function test_aLongTitleLosesItsBeginning() {
            device.logfile.file.requestData.files.values = ["a-very-long-slot-identifier-of-the-receiver"]
            const panel = make()
            const title = Tree.find(boxes(panel)[0], i => i.font && i.font.pointSize === 18)
            compare(title.elide, Text.ElideLeft)
            verify(title.truncated)
            verify(title.width <= recordSwitch(boxes(panel)[0]).x)
        }

        // Not recording: settings editable, no current file. Recording: settings
        // locked, and only the recording slots show their file.
        function test_recordingLocksTheBoxesAndShowsTheFiles() {
            slotA.defaultData.recordAvailable.value = true
            const panel = make()
            const [a, b] = boxes(panel)
            verify(a.enabled && b.enabled)
            verify(!process(a).visible && !process(b).visible)
            device.clear()
            device.mode.value = true
            verify(!a.enabled && !b.enabled)
            verify(process(a).visible)
            verify(!process(b).visible)
            compare(statusCalls(), ["a.status.update"])
            const name = Tree.find(a, i => i.text === "log0312a")
            slotA.statusData.currentName.value = "log0312a"
            slotA.statusData.currentSize.value = 1536
            verify(Tree.text(a, "log0312a"))
            compare(Tree.text(a, "log0312a").color, Qt.color("red"))
            verify(Tree.text(a, Qt.locale().formattedDataSize(1536, 2, Locale.DataSizeTraditionalFormat)))
            // The names of the settings take the disabled colour; the title keeps its own.
            compare(Tree.text(a, "Prefix").color, Qt.color(mainModel.collection.style.color.disable.primary))
            compare(Tree.text(a, "Slot A").color, Qt.color(mainModel.collection.style.color.general.primary))
            device.clear()
            device.mode.value = false
            verify(a.enabled)
            compare(statusCalls(), ["a.status.idle"])
        }

        // The status of a shown slot is polled while the page shows and afresh
        // after a download; a hidden one is idle.
        function test_statusPollingFollowsThePageAndDownloads() {
            slotA.defaultData.recordAvailable.value = true
            device.mode.value = true
            const panel = make()
            compare(statusCalls(), ["a.status.update"])
            device.clear()
            panel.parent.visible = false // the page is left
            compare(statusCalls(), ["a.status.idle"])
            device.clear()
            panel.parent.visible = true
            compare(statusCalls(), ["a.status.update"])
            compare(boxes(panel).length, 2)
            device.clear()
            device.download.stopped()
            // The shown slot is polled afresh (its polling stays one view's), the hidden one stays idle.
            compare(statusCalls().filter(c => c.startsWith("a.")), ["a.status.idle", "a.status.update"])
            compare(statusCalls().filter(c => c.startsWith("b.")), ["b.status.idle"])
        }

        function test_sizeOfTheCurrentFile_data() {
            const size = n => Qt.locale().formattedDataSize(n, 2, Locale.DataSizeTraditionalFormat)
            return [
                { tag: "the number 0", value: 0, text: "" },
                { tag: "0 as text", value: "0", text: size(0) },
                { tag: "512", value: 512, text: size(512) },
                { tag: "1536", value: 1536, text: size(1536) },
                { tag: "a fraction is cut", value: "1536.9", text: size(1536) },
                { tag: "leading blanks and digits first", value: "  2048 bytes", text: size(2048) },
                { tag: "no number", value: "n/a", text: "" },
                { tag: "empty", value: "", text: "" },
                { tag: "large", value: "5368709120", text: size(5368709120) },
            ]
        }

        function test_sizeOfTheCurrentFile(data) {
            const panel = make()
            const line = process(boxes(panel)[0])
            compare(line.sizeText(data.value), data.text)
            if (data.value === 512)
                verify(data.text.startsWith("512 "), data.text) // the count and the locale's word for bytes
        }

        // The switch writes the new state; it then shows the receiver's state,
        // also when the receiver refuses the change.
        function test_theRecordSwitchFollowsTheReceiver() {
            const panel = make()
            const toggle = recordSwitch(boxes(panel)[1])
            verify(!toggle.checked)
            device.clear()
            mouseClick(toggle)
            compare(device.actions(), ["b.record=true"])
            verify(toggle.checked)
            slotB.defaultData.recordAvailable.value = false // refused: the receiver's state again
            verify(!toggle.checked)
            slotB.defaultData.recordAvailable.value = true  // switched from elsewhere
            verify(toggle.checked)
        }

        function test_settingsAreWrittenOnlyWhenChanged() {
            const panel = make()
            const field = Tree.find(boxes(panel)[0], i => i.setValue !== undefined && i.value === "log")
            device.clear()
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(device.actions(), [])
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_Return)
            compare(device.actions(), ["a.prefix=base"])
        }

        // Free memory in the primary colour above a fifth of the total, else red.
        function test_freeMemoryColour_data() {
            return [
                { tag: "plenty", free: "104857601", available: "524288000", red: false },
                { tag: "exactly a fifth", free: "104857600", available: "524288000", red: true },
                { tag: "one byte more", free: "104857601", available: "524288000", red: false },
                { tag: "both 0", free: "0", available: "0", red: true },
                { tag: "not read yet", free: "", available: "", red: true },
                { tag: "free not a number", free: "n/a", available: "524288000", red: true },
                { tag: "total not a number", free: "100", available: "n/a", red: true },
            ]
        }

        function test_freeMemoryColour(data) {
            device.logfile.memory.free.value = data.free
            device.logfile.memory.available.value = data.available
            const panel = make()
            const name = Tree.text(panel, "Free Memory")
            compare(name.color, data.red ? Qt.color("red") : Qt.color(mainModel.collection.style.color.general.primary))
            compare(figures(panel).color, name.color)
        }

        function test_aClickSwitchesTheFiguresBetweenSizesAndBytes() {
            device.logfile.memory.free.value = "1048576"
            device.logfile.memory.available.value = "2147483648"
            const panel = make()
            const text = figures(panel)
            const size = n => Qt.locale().formattedDataSize(n, 2, Locale.DataSizeTraditionalFormat)
            compare(text.text, size(1048576) + " / " + size(2147483648))
            mouseClick(text)
            compare(text.text, "1048576 bytes / 2147483648 bytes")
            mouseClick(text)
            compare(text.text, size(1048576) + " / " + size(2147483648))
            device.logfile.memory.free.value = "n/a"
            compare(text.text, " / " + size(2147483648))
        }

        // The sizes are written as the interface language writes them, and
        // change with it while shown.
        function test_sizesFollowTheLanguage() {
            device.logfile.memory.free.value = "1572864"
            device.logfile.memory.available.value = "2147483648"
            const language = mainModel.collection.language
            const panel = make()
            const text = figures(panel)
            const size = (locale, n) => Qt.locale(locale).formattedDataSize(n, 2, Locale.DataSizeTraditionalFormat)
            for (const locale of ["ru_RU", "en_US", "ru_RU"]) {
                language.selectLanguage(locale === "ru_RU" ? 1 : 0)
                compare(text.text, size(locale, 1572864) + " / " + size(locale, 2147483648))
            }
            verify(text.text.indexOf("МБ") >= 0, text.text)
        }

        function cleanup() {
            mainModel.collection.language.selectLanguage(0)
        }

        function test_memoryIsReadWhenRecordingChanges() {
            make()
            device.mode.value = true
            device.mode.value = false
            compare(device.actions().filter(c => c === "memory.update"), ["memory.update", "memory.update"])
            device.clear()
            device.downloadMode = true
            device.mode.value = true
            compare(device.actions().filter(c => c === "memory.update"), [])
        }

        function test_theButtonInvertsTheRecordingState() {
            const panel = make()
            const button = startButton(panel)
            compare(button.contentItem.text, "Start record")
            verify(!button.contentItem.font.bold)
            compare(button.y + button.height, panel.height)
            mouseClick(button)
            compare(device.mode.value, true)
            compare(button.contentItem.text, "Stop record")
            verify(button.contentItem.font.bold)
            compare(button.contentItem.color, Qt.color("red"))
            mouseClick(button)
            compare(device.mode.value, false)
            compare(clock(panel).y + clock(panel).height, button.y)
        }

        // The clock: stopped and blank at first; started and stopped by the
        // recording state outside download mode; reading the list at every
        // multiple of the period.
        function test_theClockCountsAndReadsTheListAtThePeriod_data() {
            return [
                { tag: "period 3", period: 3, ticks: 7, updates: [3, 6] },
                { tag: "period as text with more", period: "2 s", ticks: 4, updates: [2, 4] },
                { tag: "negative period", period: -3, ticks: 6, updates: [3, 6] },
                { tag: "period 0", period: 0, ticks: 5, updates: [] },
                { tag: "no number", period: "n/a", ticks: 5, updates: [] },
            ]
        }

        function test_theClockCountsAndReadsTheListAtThePeriod(data) {
            device.logfile.file.afrmData.period.value = data.period
            const panel = make()
            const text = clock(panel)
            verify(!timer(panel).running)
            compare(text.text, "")
            device.mode.value = true
            verify(timer(panel).running)
            compare(text.text, "")
            const updates = []
            for (let i = 1; i <= data.ticks; ++i) {
                device.clear()
                tick(panel)
                if (device.actions().indexOf("list.update") >= 0)
                    updates.push(i)
            }
            compare(updates, data.updates)
            compare(text.text, "00:00:0" + data.ticks)
            device.mode.value = false
            verify(!timer(panel).running)
            compare(text.text, "")
            compare(timer(panel).value, 0)
        }

        function test_theClockRunsInRealTime() {
            const panel = make()
            device.mode.value = true
            tryCompare(clock(panel), "text", "00:00:01", 1600)
        }

        function test_theClockShowsTheTimeOfDayModuloADay() {
            const panel = make()
            device.mode.value = true
            timer(panel).value = 86399 - 1
            tick(panel)
            compare(clock(panel).text, "23:59:59")
            tick(panel)
            compare(clock(panel).text, "00:00:00")
            compare(timer(panel).value, 86400)
        }

        function test_aTickAtThePeriodDuringADownloadStopsTheClock() {
            device.logfile.file.afrmData.period.value = 2
            const panel = make()
            device.mode.value = true
            tick(panel)
            device.downloadMode = true
            device.clear()
            tick(panel)
            compare(device.actions().filter(c => c === "list.update"), [])
            verify(!timer(panel).running)
            compare(clock(panel).text, "")
            // After the download it stays stopped until the recording state changes.
            device.downloadMode = false
            wait(1200)
            compare(clock(panel).text, "")
            device.mode.value = false
            device.mode.value = true
            verify(timer(panel).running)
        }

        function test_changesDuringADownloadLeaveTheClock() {
            const panel = make()
            device.downloadMode = true
            device.mode.value = true
            verify(!timer(panel).running)
            device.downloadMode = false
            device.mode.value = false
            device.mode.value = true
            verify(timer(panel).running)
            device.downloadMode = true
            device.mode.value = false
            verify(timer(panel).running)
        }

        function test_aPanelMadeWhileRecordingShowsNoClock() {
            device.mode.value = true
            const panel = make()
            verify(!timer(panel).running)
            compare(startButton(panel).contentItem.text, "Stop record")
        }

        function test_theSlotSettingsArePolledWithThePage() {
            make()
            compare(device.actions().filter(c => c.startsWith("file.")), ["file.update"])
            device.clear()
            device.toolbar.show(Enums.LastActivePage.Menu)
            compare(device.actions().filter(c => c.startsWith("file.")), ["file.idle"])
        }
    }
}
