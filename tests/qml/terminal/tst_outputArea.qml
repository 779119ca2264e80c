import QtQuick
import QtQuick.Controls
import QtTest
import "../shared/Tree.js" as Tree

// The output area: what it keeps of the received text, when it takes text at
// all, how it shows it, and when the view follows the newest text.
Item {
    id: root

    width: 600
    height: 300

    readonly property var standIn: mainModel

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    Item {
        id: holder

        anchors.fill: parent
    }

    TestCase {
        name: "OutputArea"
        when: windowShown

        property var area: null

        function init() {
            device.reset("velmar")
            const component = device.component("qrc:/main/Qml/Terminal/InputTextArea.qml")
            compare(component.status, Component.Ready, component.errorString())
            area = createTemporaryObject(component, holder, { "modelTerminal": device.terminal })
            area.width = 600
            area.height = 300
            verify(area)
        }

        function text() {
            return Tree.find(area, i => i.objectName === "textTerminal")
        }

        function scrollView() {
            return Tree.find(area, i => i.objectName === "scrollView")
        }

        function bar() {
            return scrollView().ScrollBar.vertical
        }

        function receive(chunk) {
            device.mainModel.responsedRawData(chunk)
        }

        // Received, and in the area by the next frames.
        function show(chunk, expected) {
            receive(chunk)
            tryCompare(text(), "text", expected)
        }

        function lines(count, end) {
            let out = ""
            for (let i = 0; i < count; ++i)
                out += "line " + i + (i < count - 1 || end ? "\n" : "")
            return out
        }

        function contentY() {
            return scrollView().contentItem.contentY
        }

        // Two turns of the wheel away from the end; the first is decided at the end.
        function scrollAway() {
            mouseWheel(area, 100, 100, 0, 120)
            verify(scrollView().bottomMode)
            tryVerify(() => !atEnd())
            mouseWheel(area, 100, 100, 0, 120)
            verify(!scrollView().bottomMode)
        }

        function atEnd() {
            return bar().position + bar().size >= 0.999
        }

        function test_whatIsKept_data() {
            return [
                { tag: "8 held, 5 arrive: 3 go", held: "abcdefgh", chunk: "12345", kept: "defgh12345" },
                { tag: "8 held, 2 arrive: all stay", held: "abcdefgh", chunk: "12", kept: "abcdefgh12" },
                { tag: "10 held, 1 arrives: the first goes", held: "abcdefgh12", chunk: "x", kept: "bcdefgh12x" },
                { tag: "12 arrive at once: their last 10", held: "abc", chunk: "0123456789AB", kept: "23456789AB" },
                { tag: "3 held, 10 arrive: the 10", held: "abc", chunk: "0123456789", kept: "0123456789" },
                { tag: "nothing held", held: "", chunk: "abc", kept: "abc" },
            ]
        }

        function test_whatIsKept(data) {
            device.config.bufferSize = 10
            if (data.held !== "")
                show(data.held, data.held)
            show(data.chunk, data.kept)
            compare(text().length, data.kept.length)
        }

        // Reads coming faster than frames are the same as one read.
        function test_readsWithinAFrameKeepTheSameText() {
            device.config.bufferSize = 10
            for (const chunk of ["abc", "defg", "hij", "klmno"])
                receive(chunk)
            tryCompare(text(), "text", "fghijklmno")
        }

        // slice(-0) keeps a whole string; a size of 0 keeps nothing.
        function test_aSizeOfZeroKeepsNothing() {
            show("abc", "abc")
            device.config.bufferSize = 0
            receive("def")
            tryCompare(text(), "length", 0)
            wait(50)
            compare(text().text, "")
        }

        function test_pausedOrHiddenTextIsLost() {
            show("one ", "one ")
            device.terminal.active = false
            receive("lost ")
            device.terminal.active = true
            show("two ", "one two ")
            area.visible = false
            receive("lost ")
            area.visible = true
            show("three", "one two three")
        }

        function test_aDisabledAreaStillTakesText() {
            area.enabled = false
            show("while a side page is open", "while a side page is open")
        }

        function test_deviceTextIsPlainText() {
            show("<b>bold</b> &amp; <img src=\"x.png\">", "<b>bold</b> &amp; <img src=\"x.png\">")
            compare(text().textFormat, TextEdit.PlainText)
            compare(text().lineCount, 1)
        }

        // One line end is one character of the area, also when a read ends
        // between CR and LF.
        function test_lineEnds() {
            show("a\r\nb\r", "a\nb\n")
            show("\nc\rd", "a\nb\nc\nd")
            compare(text().length, 7)
        }

        // A run without a line end is broken every 2048 characters: the area
        // lays a line out anew whenever it grows.
        function test_longRunsAreBroken() {
            device.config.bufferSize = 6000
            const run = "x".repeat(5000)
            receive(run.slice(0, 1000))
            receive(run.slice(1000))
            tryCompare(text(), "length", 5002)
            compare(text().text.split("\n").map(l => l.length), [2048, 2048, 904])
        }

        // A large buffer drops whole lines: a line cut at its start would be
        // laid out anew with every read.
        function test_aLargeBufferDropsWholeLines() {
            device.config.bufferSize = 10000
            const all = lines(3000, true)
            receive(all)
            tryVerify(() => text().text.endsWith("line 2999\n"), 5000)
            const kept = text().text
            verify(kept.length <= 10000, kept.length)
            verify(kept.length > 10000 - 2048, kept.length)
            verify(kept.startsWith("line "), kept.slice(0, 20))
            verify(all.endsWith(kept))
            compare(all[all.length - kept.length - 1], "\n")
        }

        function test_scrollableHeight() {
            const view = scrollView()
            const visible = view.availableHeight
            show(lines(3, false), lines(3, false))
            compare(view.contentHeight, visible) // the text fits: nothing changes

            show("\n" + lines(40, false), lines(3, false) + "\n" + lines(40, false))
            compare(view.contentHeight, text().contentHeight + 6)
            verify(atEnd())
            const before = text().contentHeight
            receive("\n")
            tryVerify(() => text().contentHeight > before)
            compare(view.contentHeight, text().contentHeight)
            verify(atEnd())
        }

        function test_followingEndsWhenTheOperatorScrollsAway() {
            const view = scrollView()
            show(lines(60, true), lines(60, true))
            verify(view.bottomMode)
            verify(atEnd())

            // The wheel: following is decided from where the view was, then it scrolls.
            scrollAway()
            tryVerify(() => !view.contentItem.moving)
            const y = contentY()
            show("more\n", lines(60, true) + "more\n")
            compare(contentY(), y)

            // A command: following again, from the next text on.
            device.terminal.cmdSent()
            verify(view.bottomMode)
            compare(contentY(), y)
            show("answer\n", lines(60, true) + "more\nanswer\n")
            verify(atEnd())
        }

        function test_releasingTheScrollBar() {
            const view = scrollView()
            show(lines(60, true), lines(60, true))
            const handle = bar().contentItem
            const x = bar().width / 2
            const y = handle.y + handle.height / 2
            mousePress(bar(), x, y)
            mouseMove(bar(), x, y - 60)
            mouseRelease(bar(), x, y - 60)
            verify(!atEnd())
            verify(!view.bottomMode)
            mousePress(bar(), x, handle.y + handle.height / 2)
            mouseMove(bar(), x, bar().height + 50)
            mouseRelease(bar(), x, bar().height + 50)
            verify(atEnd())
            verify(view.bottomMode)
        }

        function test_clearWhileScrolledUp() {
            const view = scrollView()
            show(lines(60, true), lines(60, true))
            scrollAway()
            area.clear()
            compare(text().text, "")
            compare(view.contentHeight, view.availableHeight)
            verify(!view.bottomMode)
        }

        // Text still waiting for its frame goes with a clear.
        function test_clearDropsWaitingText() {
            receive("waiting")
            area.clear()
            wait(100)
            compare(text().text, "")
        }
    }
}
