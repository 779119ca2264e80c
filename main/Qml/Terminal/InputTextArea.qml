import QtQuick
import QtQuick.Controls.Material

// What the device sends, as plain text, at most `bufferSize` characters of it:
// the oldest go first. The view follows the newest text until the operator
// scrolls away, and again from the next command on.
Rectangle {
    id: control

    required property var modelTerminal

    function clear() {
        receiver.drop()
        textTerminal.clear()
        scrollView.contentHeight = scrollView.availableHeight
    }

    radius: 4
    border.width: 1
    border.color: Material.frameColor

    // Received text waits here and goes into the text area a frame at a time,
    // as much of it as the area lays out in a few milliseconds: a fast link
    // then cannot hold up the window, and the area catches up when the link
    // calms down. Only the newest `bufferSize` characters ever matter, so no
    // more wait; what the area holds is the same as if every read had been
    // appended at once.
    QtObject {
        id: receiver

        property string pending: ""
        // Characters appended per frame, adapted to how long the last append took.
        property int portion: 16384
        // The last text appended ended with CR: a LF opening the next one
        // belongs to the same line end.
        property bool afterCR: false
        // Characters since the last line end: a longer run is broken, as one
        // paragraph of the text area is laid out anew whenever it grows or
        // loses its start.
        property int lineLength: 0
        readonly property int longestLine: 2048

        function take(text) {
            const max = textTerminal.bufferSize
            // slice(-0) would keep everything: a size of 0 keeps nothing.
            if (max <= 0) {
                drop()
                if (textTerminal.length > 0)
                    textTerminal.clear()
                return
            }
            const joined = pending + text
            pending = joined.length > max ? joined.slice(joined.length - max) : joined
        }

        function drop() {
            pending = ""
            afterCR = false
            lineLength = 0
        }

        // Line ends as the area shows them (one character each), and no run
        // of text without one longer than longestLine.
        function lines(text) {
            if (afterCR && text.startsWith("\n"))
                text = text.slice(1)
            if (text.length === 0)
                return text
            afterCR = text.endsWith("\r")
            text = text.replace(/\r\n?/g, "\n")
            let out = ""
            let start = 0
            for (;;) {
                const newline = text.indexOf("\n", start)
                const end = newline < 0 ? text.length : newline
                while (end - start > longestLine - lineLength) {
                    const cut = start + longestLine - lineLength
                    out += text.slice(start, cut) + "\n"
                    start = cut
                    lineLength = 0
                }
                out += text.slice(start, end)
                lineLength += end - start
                if (newline < 0)
                    return out
                out += "\n"
                lineLength = 0
                start = newline + 1
            }
        }

        // Where the oldest text ends: `excess` characters in, or in a large
        // buffer at the end of that line, as a line that loses its start is
        // laid out anew, and one that goes whole is not.
        function cutAt(excess, max) {
            if (max < 4 * longestLine)
                return excess
            const rest = textTerminal.getText(excess, Math.min(excess + longestLine + 1, textTerminal.length))
            const newline = rest.indexOf("\n")
            return newline < 0 ? excess : excess + newline + 1
        }

        function append() {
            const began = Date.now()
            let text = pending.slice(0, portion)
            pending = pending.slice(text.length)
            text = lines(text)
            const max = textTerminal.bufferSize
            if (max <= 0 || text.length === 0)
                return
            if (text.length > max) {
                textTerminal.clear()
                text = text.slice(text.length - max)
            } else if (textTerminal.length + text.length > max) {
                textTerminal.remove(0, cutAt(textTerminal.length + text.length - max, max))
            }
            textTerminal.insert(textTerminal.length, text)
            scrollView.update(textTerminal.contentHeight + (text.endsWith("\n") ? 0 : 6))
            const took = Date.now() - began
            if (took > 10)
                portion = Math.max(1024, Math.floor(portion * 6 / took))
            else if (took < 4 && pending.length > 0)
                portion = Math.min(1 << 20, portion * 2)
        }
    }

    // One portion per frame, while text waits.
    FrameAnimation {
        id: flush

        running: receiver.pending.length > 0
        onTriggered: receiver.append()
    }

    ScrollView {
        id: scrollView
        objectName: "scrollView"

        property bool bottomMode: true

        function setBottomMode() {
            const bar = ScrollBar.vertical
            bottomMode = bar.position + bar.size >= 1
        }

        function update(textContentHeight) {
            if (textContentHeight <= availableHeight)
                return
            contentHeight = textContentHeight
            if (bottomMode)
                ScrollBar.vertical.position = 1 - ScrollBar.vertical.size
        }

        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 8
        anchors.leftMargin: 4
        contentWidth: availableWidth
        contentHeight: availableHeight

        Connections {
            target: scrollView.ScrollBar.vertical

            // The operator let go of the scroll bar: following goes on only at the end.
            function onPressedChanged() {
                if (!scrollView.ScrollBar.vertical.pressed)
                    scrollView.setBottomMode()
            }
        }

        // The content: a plain item, so that the text area does not take the
        // scroll view over (it would size the content and scroll to its cursor).
        Item {
            width: scrollView.contentWidth
            height: scrollView.contentHeight

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton

                onWheel: wheel => {
                    scrollView.setBottomMode()
                    wheel.accepted = false
                }
            }

            TextArea {
                id: textTerminal
                objectName: "textTerminal"

                readonly property int bufferSize: control.modelTerminal.config.bufferSize

                anchors.fill: parent
                topPadding: 4
                bottomPadding: 4
                leftPadding: 4
                rightPadding: scrollView.ScrollBar.vertical.width
                background: null
                readOnly: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                Material.accent: mainModel.collection.style.color.general.tertiary

                // A text set whole beyond 10000 characters makes the area build
                // only the lines in view, and it keeps doing so for the text
                // appended later: without that every frame would build them all.
                Component.onCompleted: {
                    text = " ".repeat(10001)
                    clear()
                }
            }
        }
    }

    Connections {
        target: mainModel

        function onResponsedRawData(text) {
            if (control.modelTerminal.active && control.visible)
                receiver.take(text)
        }
    }

    Connections {
        target: control.modelTerminal

        function onCmdSent() {
            scrollView.bottomMode = true
        }
    }
}
