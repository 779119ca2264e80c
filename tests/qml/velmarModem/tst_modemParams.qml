import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The modem's information and parameters pages against the simulated modem:
// the information and ADC rows, the panels and the Update button, the
// frequency checks, the section heights, and the pending changes with their
// saving, time-out and unexpected responses.
Item {
    id: root

    // Popups parent to the window's content item, as in the main window.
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

    // A changes model of the test's own, for the dialog's timing.
    ListModel {
        id: fakeChanges

        property int prgPos: 0
        property var errors: []
        property int saves: 0
        property int resets: 0

        signal prgResetOccured()

        function save() { ++saves }
        function errorsReset() { ++resets }

        ListElement { title: "Power"; initValue: "1 W"; newValue: "2 W" }
        ListElement { title: "Mode"; initValue: "Receiver"; newValue: "Repeater" }
    }

    // Changes whose words are wider than a narrow panel's shares.
    ListModel {
        id: wideChanges

        property int prgPos: 0
        property var errors: []

        signal prgResetOccured()

        function save() {}
        function errorsReset() {}

        ListElement { title: "Receive frequency, MHz"; initValue: "Transmitter"; newValue: "WWWWWWWWWWWW" }
        ListElement { title: "Power"; initValue: "1 W"; newValue: "2 W" }
    }

    // Changes that keep coming, more than the panel shows at once.
    ListModel {
        id: growingChanges

        property int prgPos: 0
        property var errors: []

        signal prgResetOccured()

        function save() {}
        function errorsReset() {}
    }

    TestCase {
        name: "ModemParams"
        when: windowShown

        readonly property var params: h.params
        readonly property real cell: h.cell
        readonly property real afterEdit: mainModel.collection.style.size.margin.bottomAfterEdit

        function initTestCase() {
            h.connectModem(this)
        }

        property bool reading: false

        function init() {
            h.connectModem(this)
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            h.reset()
        }

        function cleanup() {
            if (reading)
                h.modem.idle()
            reading = false
            // Edits a failed test left behind go with the connection.
            if (params.changes.count > 0)
                h.disconnectModem(this)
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

        // The modem's values are read: the model is active for the test's views.
        function readModem() {
            reading = true
            h.modem.update()
            tryCompare(params.info.id, "value", "VM-0417", 20000)
            tryCompare(params.blt.destName, "value", "Rover-7", 20000)
            tryCompare(params.uhf.fupp, "value", 473, 20000)
        }

        function rowsOf(item) {
            return Tree.all(item, i => i.param !== undefined && i.widthValue !== undefined)
        }

        function test_infoRowsAndAdc() {
            readModem()
            const info = make("qrc:/main/Qml/VelmarModem/Info.qml", { model: params, width: 400 })
            const i = params.info, a = params.adc
            const expected = [i.id, i.model, i.serialNum, i.verFw, i.verBl, i.verRf, i.cpuNum, i.thempDig, i.thempRf,
                              a.rssi, a.ant, a.pwr, a._8v4]
            const rows = rowsOf(info)
            compare(rows.length, expected.length)
            rows.forEach((row, n) => {
                verify(row.param === expected[n], "row " + n)
                compare(row.height, cell)
                compare(row.width, 400)
            })
            // One under another, the ADC subtitle between the two groups, one cell high.
            const subtitle = Tree.find(info, item => item.text === "ADC")
            verify(subtitle)
            compare(subtitle.height, cell)
            compare(info.height, 14 * cell)
            for (let n = 1; n < 9; ++n)
                compare(rows[n].y, rows[n - 1].y + cell)
            // The readings move while polled, and the rows follow without a touch.
            const shown = () => Tree.find(rows[9], item => item.text === String(a.rssi.value)) !== null
            verify(shown())
            const first = a.rssi.value
            tryVerify(() => a.rssi.value !== first, 5000, "the RSSI moves")
            verify(shown())
            verify(Tree.find(rows[0], item => item.text === "VM-0417"))
        }

        function test_pageLayoutAndUpdate() {
            const area = holder(920, 700)
            const page = make("qrc:/main/Qml/VelmarModem/Params.qml", { page: Enums.LastActivePage.ReceiverParams }, area)
            const panels = Tree.all(page, i => i.dynamicHeight !== undefined && i.name !== undefined)
            compare(panels.map(p => p.name), ["Information", "Parameters", "Changes"])
            const between = mainModel.collection.style.size.margin.betweenGroups
            compare(page.width, 900)
            compare(panels[0].width, 300)
            compare(panels[1].width, 300)
            compare(panels[2].width, 900 - 600 - 2 * between)
            compare(panels[1].x, 300 + between)
            for (const p of panels)
                compare(p.height, page.height - 2 * mainModel.collection.style.size.margin.def)
            // Only the ADC block on this page.
            verify(Tree.find(panels[0], i => i.text === "ADC"))
            verify(!Tree.find(panels[0], i => i.param === params.info.id))

            const update = Tree.find(page, i => i.objectName === "modemUpdate")
            const block = update.parent
            compare(update.width, block.width / 2)
            compare(update.x, block.width / 4)
            compare(update.y + update.height, block.height)
            const stack = Tree.find(block, i => i.initialItem !== undefined)
            compare(stack.y + stack.height, update.y - 4)
            tryVerify(() => stack.currentItem && stack.currentItem.count === 5)
            // The page's own reading settles, then Update asks the modem again.
            tryVerify(() => h.traffic.indexOf("!VAL,uhf.rx,") >= 0, 20000)
            wait(300)
            h.reset()
            mouseClick(update)
            tryVerify(() => h.traffic.indexOf("!VAL,uhf.rx,") >= 0, 20000)
            verify(h.traffic.indexOf("!VAL,info.id,") >= 0)
        }

        // Leaving for the Tools page keeps the ADC polling (both pages drive
        // the modem's model); leaving for the terminal stops it.
        function test_pollingFollowsBothPages() {
            const area = holder(920, 700)
            make("qrc:/main/Qml/VelmarModem/Params.qml", { page: Enums.LastActivePage.ReceiverParams }, area)
            make("qrc:/main/Qml/VelmarModem/Tools.qml", { page: Enums.LastActivePage.Tools }, area)
            const polled = () => h.traffic.indexOf("!VAL,adc.rssi,") >= 0
            tryVerify(polled, 20000)
            h.toolbar.lastActivePage = Enums.LastActivePage.Tools
            h.reset()
            tryVerify(polled, 3000, "still polled on the Tools page")
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            h.toolbar.lastActivePage = Enums.LastActivePage.Terminal
            wait(300)
            h.reset()
            wait(2500)
            verify(!polled(), "no polling while neither page shows")
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            tryVerify(polled, 3000)
        }

        function uhf() {
            readModem()
            const section = make("qrc:/main/Qml/VelmarModem/Params/Uhf.qml",
                                 { page: Enums.LastActivePage.ReceiverParams, model: params.uhf, stack: stage, width: 400 })
            return section
        }

        function fieldOf(section, param) {
            const row = Tree.find(section, i => i.param === param && i.valueValidator !== undefined)
            return Tree.find(row, i => i.acceptableInput !== undefined)
        }

        function typeInto(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const key of text)
                keyClick(key)
        }

        function test_frequencyMessages_data() {
            const less = "Frequency must be no less than 403 MHz", greater = "Frequency must be no greater than 473 MHz"
            return [
                { tag: "rx typed up to a value in range", member: "rx", keys: "450", shown: [less, less, ""], commits: true },
                { tag: "tx above the band", member: "tx", keys: "480", shown: [less, less, greater], commits: false },
                { tag: "rx with an exponent begun", member: "rx", keys: "4e", shown: [less, ""], commits: false },
                { tag: "tx below the band", member: "tx", keys: "12", shown: [less, less], commits: false },
            ]
        }

        function test_frequencyMessages(data) {
            const section = uhf()
            const param = params.uhf[data.member]
            const before = param.value
            const field = fieldOf(section, param)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(h.lastError(), "Frequency must be no less than 403 MHz", "an empty field counts as 0")
            h.reset()
            for (const key of data.keys)
                keyClick(key)
            compare(h.errors, data.shown)
            keyClick(Qt.Key_Return)
            if (data.commits) {
                compare(param.value, Number(data.keys))
                compare(params.changes.count, 1)
                param.value = before
                compare(params.changes.count, 0, "writing the modem's value back removes the row")
            } else {
                compare(param.value, before, "nothing written")
                compare(field.text, data.keys, "the text stays in the field")
                compare(params.changes.count, 0)
            }
        }

        function test_boundsShownAsNumbers() {
            const section = uhf()
            compare(section.boundText(433.05), "433.05")
            compare(section.boundText(470), "470")
            compare(section.boundText(433.1234567), "433.123")
            const rx = Tree.find(section, i => i.param === params.uhf.rx && i.valueValidator !== undefined)
            const tx = Tree.find(section, i => i.param === params.uhf.tx && i.valueValidator !== undefined)
            verify(rx.valueValidator === tx.valueValidator, "one validator for both")
            compare(rx.valueValidator.bottom, 403)
            compare(rx.valueValidator.top, 473)
        }

        // A text outside the band that still has the focus when the page hides
        // is not written, and the model refuses such a value whoever writes it.
        function test_outOfBandNeverWritten() {
            const section = uhf()
            const before = params.uhf.rx.value
            const field = fieldOf(section, params.uhf.rx)
            typeInto(field, "480")
            section.visible = false
            compare(params.uhf.rx.value, before)
            compare(params.changes.count, 0)
            section.visible = true

            h.reset()
            params.uhf.tx.value = 500
            verify(h.errors.some(t => t.indexOf("outside the modem's band") >= 0), h.errors.join("|"))
            tryCompare(params.uhf.tx, "value", before, 20000)
            compare(params.changes.count, 0)
            verify(h.traffic.indexOf("!SET,uhf.tx") < 0)
        }

        function test_sectionHeights_data() {
            return [
                { tag: "UHF", doc: "Uhf", member: "uhf", cells: 12, after: true },
                { tag: "Bluetooth", doc: "Bluetooth", member: "blt", cells: 4, after: true },
                { tag: "Wlan", doc: "Wlan", member: "wlan", cells: 13, after: true },
                { tag: "Route", doc: "Route", member: "route", cells: 2, after: false },
                { tag: "Led", doc: "Led", member: "led", cells: 1, after: false },
            ]
        }

        function test_sectionHeights(data) {
            const section = make("qrc:/main/Qml/VelmarModem/Params/" + data.doc + ".qml",
                                 { page: Enums.LastActivePage.ReceiverParams, model: params[data.member], stack: stage, width: 400 })
            compare(section.height, data.cells * cell + (data.after ? afterEdit : 0))
            if (data.doc === "Bluetooth") {
                const field = p => fieldOf(section, p)
                compare(field(params.blt.passPhrase).width, 200)
                compare(field(params.blt.pin).width, 120)
                compare(field(params.blt.destName).width, 200)
                compare(field(params.blt.pin).echoMode, TextInput.Password)
            }
            if (data.doc === "Wlan") {
                const subtitles = Tree.all(section, i => ["AP", "IP", "TCP Slot 0", "TCP Slot 1", "TCP Slot 2"].indexOf(i.text) >= 0)
                compare(subtitles.length, 5)
                subtitles.forEach(s => compare(s.height, cell))
            }
        }

        function changesPanel(model) {
            const area = holder(600, 400)
            const panel = make("qrc:/main/Qml/VelmarModem/Changes.qml", { model: model }, area)
            return panel
        }

        function rowTexts(panel) {
            const list = Tree.listView(panel)
            list.forceLayout()
            const out = []
            for (let n = 0; n < list.count; ++n) {
                const row = list.itemAtIndex(n)
                out.push([row.title, row.initValue, row.newValue])
            }
            return out
        }

        function popupOpen(title) {
            return h.popup(stage, title) !== null
        }

        function test_changesColumnsAndMaskedSecrets() {
            readModem()
            const panel = changesPanel(params.changes)
            const save = Tree.find(panel, i => i.objectName === "modemSave")
            const list = Tree.listView(panel)
            verify(!save.visible)
            compare(list.height, panel.height - 4, "the list reaches to the bottom")
            // The row's width: the whole list's, which its rows fit.
            compare(list.indicatorRoom, 0)
            const m = 10, w = 600
            const header = list.headerItem
            const titles = Tree.all(header, i => ["Parameter", "Initial", "New"].indexOf(i.text) >= 0)
            compare(titles[0].x, m)
            compare(titles[0].width, (w - 4 * m) / 2)
            compare(titles[1].width, (w + 4 * m) / 4)
            compare(titles[2].width, (w - 12 * m) / 4)

            params.blt.destName.value = "Base-2"
            params.blt.pin.value = "7315"
            compare(rowTexts(panel), [["Destination name", "Rover-7", "Base-2"], ["PIN", "", "••••••"]])
            verify(save.visible)
            compare(list.height, save.y - 4)
            verify(!JSON.stringify(rowTexts(panel)).includes("7315"), "the PIN never shows")
            params.blt.destName.value = "Base-3"
            compare(rowTexts(panel)[0], ["Destination name", "Rover-7", "Base-3"])
            params.blt.destName.value = "Rover-7"
            params.blt.pin.value = ""
            compare(params.changes.count, 0)
            verify(!save.visible)
        }

        function test_changesWordsWhole_data() {
            return [
                { tag: "roomy", model: fakeChanges, width: 600, scrolls: false },
                { tag: "narrow", model: wideChanges, width: 220, scrolls: true }
            ]
        }

        // No title or value is cut short: a column holds its widest word, a
        // long name takes its lines, and a table wider than its panel scrolls.
        function test_changesWordsWhole(data) {
            const area = holder(data.width, 400)
            const panel = make("qrc:/main/Qml/VelmarModem/Changes.qml", { model: data.model }, area)
            const list = Tree.listView(panel)
            list.forceLayout()
            waitForPolish(list)
            const texts = Tree.all(list.headerItem, i => i.truncated !== undefined)
            for (let n = 0; n < list.count; ++n)
                texts.push(...Tree.all(list.itemAtIndex(n), i => i.truncated !== undefined && i.text !== ""))
            compare(texts.length, 3 + 3 * list.count)
            for (const text of texts)
                verify(!text.truncated, text.text + " is whole")
            const table = Tree.find(panel, i => i.leastWidth !== undefined && i.columns !== undefined)
            compare(table.contentWidth > table.width, data.scrolls)
            compare(table.flickableDirection === Flickable.HorizontalAndVerticalFlick, data.scrolls)
        }

        function test_saveWithRefusalsThenSuccess() {
            readModem()
            const panel = changesPanel(params.changes)
            const save = Tree.find(panel, i => i.objectName === "modemSave")
            params.blt.destName.value = "Base-2"
            params.blt.pin.value = "7315"
            params.wlan.tcpSlot0Port.value = "50x7"
            compare(params.changes.count, 3)
            h.reset()
            mouseClick(save)
            tryVerify(() => popupOpen("Saving..."))
            tryCompare(params.changes, "prgPos", 3, 20000)
            tryVerify(() => popupOpen("Unexpected responses"), 20000)
            tryVerify(() => !popupOpen("Saving..."))
            compare(params.changes.errors.length, 1)
            verify(params.changes.errors[0].indexOf("Port") === 0, params.changes.errors[0])
            verify(h.messages.indexOf("Modem parameters have been saved successfully") < 0)
            // The modem took the other two; the refused one waits.
            compare(rowTexts(panel), [["Port", "5017", "50x7"]])
            verify(h.traffic.indexOf("7315") < 0, "the PIN is never echoed")
            compare(params.blt.destName.value, "Base-2")
            mouseClick(Tree.find(h.popup(stage, "Unexpected responses").contentItem, i => i.objectName === "modemErrorsOk"))
            tryCompare(params.changes.errors, "length", 0, 2000, "closing resets them")

            params.wlan.tcpSlot0Port.value = "5017"
            params.blt.destName.value = "Rover-7"
            compare(params.changes.count, 1)
            mouseClick(save)
            tryVerify(() => h.messages.indexOf("Modem parameters have been saved successfully") >= 0, 20000)
            tryVerify(() => !popupOpen("Saving..."))
            verify(!popupOpen("Unexpected responses"))
            compare(params.changes.count, 0)
            compare(params.blt.destName.value, "Rover-7")
        }

        // The connection ends while the modem has confirmed none of the
        // changes: no success, and the changes not confirmed are named.
        function test_saveCutShortByTheConnection() {
            readModem()
            const panel = changesPanel(params.changes)
            const save = Tree.find(panel, i => i.objectName === "modemSave")
            params.blt.destName.value = "Base-2"
            params.wlan.tcpSlot0Port.value = "5018"
            compare(params.changes.count, 2)
            const changes = params.changes
            let cut = false
            const cutShort = () => {
                // Once the first change is on its way, before the modem answers.
                if (changes.saving && !cut) {
                    cut = true
                    Qt.callLater(() => mainModel.closeCurrentPort())
                }
            }
            changes.savingChanged.connect(cutShort)
            h.reset()
            mouseClick(save)
            tryVerify(() => cut && !mainModel.isConnected(), 20000, "the save began and the connection ended")
            changes.savingChanged.disconnect(cutShort)
            tryVerify(() => !popupOpen("Saving..."), 20000)
            wait(300)
            compare(h.messages.indexOf("Modem parameters have been saved successfully"), -1)
            const reported = h.errors.filter(t => t.indexOf("Destination name") >= 0 && t.indexOf("Port") >= 0)
            compare(reported.length, 1, JSON.stringify(h.errors))
            compare(reported[0], "The connection ended during the save; the modem did not confirm: Destination name, Port")
            compare(h.lastError(), reported[0], "the last text of the status line")
            const popup = h.popup(stage, "Unexpected responses")
            verify(popup, "the changes not confirmed are listed")
            verify(Tree.find(popup.contentItem, i => i.text === "Destination name: not confirmed, the connection ended"))
            verify(Tree.find(popup.contentItem, i => i.text === "Port: not confirmed, the connection ended"))
            mouseClick(Tree.find(popup.contentItem, i => i.objectName === "modemErrorsOk"))
            tryCompare(changes.errors, "length", 0)
            compare(changes.count, 0, "nothing is pending without a connection")
        }

        function test_newestChangeStaysInViewAsTheListGrows() {
            growingChanges.clear()
            const panel = changesPanel(growingChanges)
            const list = Tree.listView(panel)
            const inView = index => {
                const row = list.itemAtIndex(index)
                return row !== null && row.y >= list.contentY - 0.5
                        && row.y + row.height <= list.contentY + list.height + 0.5
            }
            for (let n = 1; n <= 25; ++n) {
                growingChanges.append({ title: "Parameter " + n, initValue: String(n), newValue: String(n + 1) })
                tryVerify(() => inView(n - 1), 1000, "row " + n + " of " + list.count + " is out of view at "
                          + list.contentY + " in a list " + list.height + " high")
            }
            verify(list.contentHeight > list.height, "the rows overflow the list")
            growingChanges.clear()
        }

        // The dialog's time-out counts from its opening and again from each
        // step: a save whose steps keep coming never times out.
        function test_saveTimeout() {
            fakeChanges.prgPos = 0
            fakeChanges.saves = 0
            fakeChanges.errors = []
            const panel = changesPanel(fakeChanges)
            const save = Tree.find(panel, i => i.objectName === "modemSave")
            verify(save.visible)
            // A step before the dialog opens starts no count.
            fakeChanges.prgPos = 1
            wait(3000)
            mouseClick(save)
            tryVerify(() => popupOpen("Saving..."))
            compare(fakeChanges.saves, 1)
            wait(3500)
            verify(popupOpen("Saving..."), "not early: it opened 3.5 s ago")
            fakeChanges.prgPos = 2
            wait(3500)
            verify(popupOpen("Saving..."), "a step restarts the count")
            compare(h.errors.filter(t => t === "Dialog box was auto closed by timeout").length, 0)
            tryVerify(() => !popupOpen("Saving..."), 3000)
            verify(h.errors.indexOf("Dialog box was auto closed by timeout") >= 0)
            // The end of the save still reports success.
            fakeChanges.prgResetOccured()
            compare(h.messages, ["Modem parameters have been saved successfully"])
        }

        function test_errorsPopupOnlyWithResponses() {
            fakeChanges.errors = []
            fakeChanges.resets = 0
            changesPanel(fakeChanges)
            fakeChanges.errorsChanged()
            wait(50)
            verify(!popupOpen("Unexpected responses"), "an empty list opens nothing")
            fakeChanges.errors = ["Port: refused", "Destination name: refused"]
            tryVerify(() => popupOpen("Unexpected responses"))
            const popup = h.popup(stage, "Unexpected responses")
            compare(popup.width, 600)
            compare(popup.height, 600)
            keyClick(Qt.Key_Escape)
            verify(popupOpen("Unexpected responses"), "Escape leaves it open")
            fakeChanges.prgResetOccured()
            compare(h.messages.length, 0, "no success with responses")
            mouseClick(Tree.find(popup.contentItem, i => i.objectName === "modemErrorsOk"))
            tryCompare(fakeChanges, "resets", 1)
            fakeChanges.errors = []
        }
    }
}
