import QtQuick
import QtTest

// Data logging: the start, stop and cancel buttons of the terminal toolbars,
// the indicator of the status bar with its stop dialog, and the notice.
Item {
    id: root

    readonly property Item contentItem: content

    width: 1000
    height: 700

    // Read here, where `mainModel` is still the stand-in itself.
    readonly property var standIn: mainModel

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    Item {
        id: content

        anchors.fill: parent
    }

    TestCase {
        name: "Logging"
        when: windowShown

        readonly property var logging: device.logging
        readonly property var colours: mainModel.collection.style.color

        function init() {
            logging.active = false
            logging.fileName = ""
            logging.fileSize = ""
            device.clear()
            // A file dialog of an earlier case may have taken the activation.
            root.Window.window.requestActivate()
            tryVerify(() => root.Window.active)
        }

        function make(url, props) {
            const component = device.component(url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, content, props)
            verify(object, url)
            return object
        }

        function descendant(item, test) {
            for (const child of item.children) {
                if (test(child))
                    return child
                const found = descendant(child, test)
                if (found)
                    return found
            }
            return null
        }

        function byText(item, text) {
            return descendant(item, child => child.text === text)
        }

        function icon(button) {
            return String(descendant(button, child => child.source !== undefined).source)
        }

        function loggingCalls() {
            return device.calls.filter(call => call.startsWith("logging."))
        }

        function group() {
            const toolbar = make("qrc:/main/Qml/Logging/Terminal/Toolbar.qml", { model: logging })
            return { toolbar: toolbar, start: findChild(toolbar, "start"), stop: findChild(toolbar, "stop"),
                     cancel: findChild(toolbar, "cancel") }
        }

        function openDialogOf(button) {
            const dialog = findChild(button, "confirmDlg")
            mouseClick(button)
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function test_groupKeepsItsWidthAndShowsStopAndCancelOnlyWhileLogging() {
            const g = group()
            const h = mainModel.collection.style.size.height.pageToolbar
            compare(g.toolbar.height, h)
            compare(g.start.height, h * 0.8)
            compare(g.start.x, 10)
            verify(g.start.enabled)
            verify(!g.stop.visible)
            verify(!g.cancel.visible)
            fuzzyCompare(g.toolbar.width, 2.04 * h, 0.001)
            compare(icon(g.start), "qrc:/assets/logU.svg")

            logging.active = true
            verify(!g.start.enabled)
            verify(g.start.disableAsPressed)
            verify(Qt.colorEqual(g.start.color, colours.general.secondary))
            verify(Qt.colorEqual(g.start.border.color, colours.general.tertiary))
            compare(icon(g.start), "qrc:/assets/logA.svg")
            verify(g.stop.visible)
            verify(g.cancel.visible)
            compare(g.stop.height, h * 0.62)
            compare(g.cancel.height, h * 0.62)
            compare(g.stop.x, g.start.x + g.start.width + 10)
            compare(g.cancel.x, g.stop.x + g.stop.width + 10)
            fuzzyCompare(g.toolbar.width, 2.04 * h, 0.001)

            logging.active = false
            verify(g.start.enabled)
            compare(icon(g.start), "qrc:/assets/logU.svg")
            verify(!g.stop.visible)
        }

        function test_groupCreatedWhileLoggingStartsPressed() {
            logging.active = true
            const g = group()
            verify(!g.start.enabled)
            compare(icon(g.start), "qrc:/assets/logA.svg")
            verify(g.stop.visible && g.cancel.visible)
        }

        function test_startAsksForAFileAndStartsLoggingIntoIt() {
            const g = group()
            const dialog = findChild(g.start, "saveDlg")
            verify(dialog)
            compare(dialog.nameFilters, ["Text files (*.txt)", "All files (*.*)"])
            compare(dialog.defaultSuffix, "txt")
            mouseClick(g.start)
            tryCompare(dialog, "visible", true)
            verify(!content.enabled, "the window's content is disabled while the dialog is open")
            // The operator's choice, as the dialog reports it.
            dialog.selectedFile = "file:///tmp/stream.txt"
            dialog.accepted()
            dialog.close()
            tryCompare(content, "enabled", true)
            compare(loggingCalls(), ["logging.start:file:///tmp/stream.txt"])
        }

        function test_rejectingTheFileDialogStartsNothing() {
            const g = group()
            const dialog = findChild(g.start, "saveDlg")
            mouseClick(g.start)
            tryCompare(dialog, "visible", true)
            dialog.reject()
            tryCompare(content, "enabled", true)
            compare(loggingCalls(), [])
            verify(g.start.enabled)
        }

        function test_stopAndCancelAskFirst_data() {
            return [
                { tag: "Stop, Yes", button: "stop", title: "Save", text: "Are you sure to stop logging?",
                  answer: "Yes", calls: ["logging.stop"] },
                { tag: "Stop, No", button: "stop", title: "Save", text: "Are you sure to stop logging?",
                  answer: "No", calls: [] },
                { tag: "Cancel, Yes", button: "cancel", title: "Cancel",
                  text: "Are you sure to stop logging WITHOUT saving?", answer: "Yes", calls: ["logging.cancel"] },
                { tag: "Cancel, No", button: "cancel", title: "Cancel",
                  text: "Are you sure to stop logging WITHOUT saving?", answer: "No", calls: [] },
            ]
        }

        function test_stopAndCancelAskFirst(data) {
            logging.active = true
            const g = group()
            const dialog = openDialogOf(g[data.button])
            verify(byText(dialog.contentItem, data.title))
            verify(byText(dialog.contentItem, data.text))
            compare(loggingCalls(), [], "nothing happens before the answer")
            mouseClick(byText(dialog.contentItem, data.answer))
            tryCompare(dialog, "visible", false)
            compare(loggingCalls(), data.calls)
        }

        function test_loggingErrorsReachTheStatusLine() {
            group()
            logging.errorOccured("Disk full: logging stopped")
            logging.errorOccured("")
            compare(device.calls, ["error:Disk full: logging stopped", "error:"])
        }

        function statusBar() {
            return make("qrc:/main/Qml/StatusBar.qml", { width: 1000, modelLogging: logging })
        }

        function test_indicatorShowsFileNameAndSizeBesideTheText() {
            const bar = statusBar()
            const text = findChild(bar, "statusText")
            const indicator = findChild(bar, "loggingIndicator")
            compare(bar.height, 50)
            bar.message = "Receiver found"
            verify(!indicator.visible)
            const full = text.width
            logging.fileName = "stream.txt"
            logging.fileSize = "12.4 KB"
            logging.active = true
            verify(indicator.visible)
            fuzzyCompare(indicator.width, full * 0.2, 0.01)
            fuzzyCompare(text.width, full * 0.8, 0.01)
            compare(text.text, "Receiver found", "logging narrows the text without clearing it")
            const name = findChild(indicator, "fileName")
            const size = findChild(indicator, "fileSize")
            compare(name.text, "stream.txt")
            compare(size.text, "12.4 KB")
            verify(Qt.colorEqual(name.color, "blue") && name.font.bold)
            compare(name.height, indicator.height / 2)
            compare(size.y + size.height, indicator.height)
            logging.fileSize = "20.0 KB"
            compare(size.text, "20.0 KB")

            logging.fileName = "/a/rather/long/folder/name/for/the/log/of/today/stream-with-a-long-name.txt"
            fuzzyCompare(name.x + name.width / 2, indicator.width / 2, 1, "a long name stays centred")
            verify(name.width > indicator.width)
            compare(name.lineCount, 1)
            verify(!name.truncated)

            logging.active = false
            verify(!indicator.visible)
            compare(text.width, full)
        }

        function test_loggingErrorsReachTheStatusLineWithoutATerminalPage() {
            const bar = statusBar()
            const text = findChild(bar, "statusText")
            bar.message = "Receiver found"
            logging.errorOccured("Cannot save the log stream.txt (disk full). The data is kept in stream.txt.part.")
            compare(text.text, "Cannot save the log stream.txt (disk full). The data is kept in stream.txt.part.")
            verify(bar.error)
            verify(Qt.colorEqual(text.color, "red"))
        }

        function test_longStatusTextIsCutAfterTwoLines() {
            const bar = statusBar()
            const text = findChild(bar, "statusText")
            bar.message = "A very long status text. ".repeat(40)
            compare(text.lineCount, 2)
            verify(text.truncated)
        }

        function test_stopDialogOfTheIndicator_data() {
            return [
                { tag: "Save", button: "save", calls: ["logging.stop"] },
                { tag: "Not Save", button: "noSave", calls: ["logging.cancel"] },
                { tag: "Cancel", button: "cancel", calls: [] },
                { tag: "Escape", button: "", calls: [] },
            ]
        }

        function test_stopDialogOfTheIndicator(data) {
            logging.active = true
            const bar = statusBar()
            const indicator = findChild(bar, "loggingIndicator")
            const dialog = findChild(indicator, "closeDialog")
            verify(!dialog.visible)
            mouseClick(indicator)
            tryCompare(dialog, "opened", true)
            compare(dialog.parent, content)
            compare(dialog.width, 460)
            compare(dialog.height, 160)
            compare(dialog.x, (content.width - 460) / 2)
            verify(dialog.modal)
            verify(byText(dialog.contentItem, "Stop logging"))
            const buttons = ["save", "noSave", "cancel"].map(name => findChild(dialog.contentItem, name))
            compare(buttons.map(b => b.text), ["Save", "Not Save", "Cancel"])
            for (const button of buttons) {
                compare(button.width, 140)
                compare(button.height, 56)
                compare(button.y + button.height, dialog.availableHeight)
            }
            compare(buttons[0].x, 0)
            compare(buttons[1].x + buttons[1].width / 2, dialog.availableWidth / 2)
            compare(buttons[2].x + buttons[2].width, dialog.availableWidth)
            if (data.button)
                mouseClick(findChild(dialog.contentItem, data.button))
            else
                keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(loggingCalls(), data.calls)
        }

        function test_noticeAsksToStopLoggingFirst() {
            const notice = make("qrc:/main/Qml/Logging/Connection/Message.qml", { model: logging })
            verify(!notice.active)
            logging.active = true
            verify(notice.active)
            notice.open()
            tryCompare(notice, "opened", true)
            compare(notice.width, 420)
            compare(notice.height, 160)
            const title = byText(notice.contentItem, "Stop logging before closing the connection!")
            verify(Qt.colorEqual(title.color, "red") && title.font.bold)
            compare(title.font.pointSize, mainModel.collection.style.size.text.label + 4)
            const ok = findChild(notice.contentItem, "ok")
            compare(ok.width, 140)
            compare(ok.height, 50)
            mouseClick(ok)
            tryCompare(notice, "visible", false)
            compare(loggingCalls(), [])
        }
    }
}
