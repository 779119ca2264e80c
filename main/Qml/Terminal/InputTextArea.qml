import QtQuick
import QtQuick.Controls.Material
import main

// What the device sends, as plain text, at most `bufferSize` characters of it:
// the oldest go first. The view follows the newest text until the operator
// scrolls away, and again from the next command on.
Rectangle {
    id: control

    required property var modelTerminal

    function clear() {
        feed.drop()
        textTerminal.clear()
        scrollView.contentHeight = scrollView.availableHeight
    }

    radius: 4
    border.width: 1
    border.color: Material.frameColor

    // Devices line their output up in columns (NMEA fields, listings): the
    // area draws it in a monospaced face, loaded with the first terminal shown
    // rather than at start.
    FontLoader {
        id: mono

        source: "qrc:/assets/fonts/LiberationMono-Regular.ttf"
    }

    TerminalFeed {
        id: feed

        source: mainModel
        target: textTerminal
        accepting: control.modelTerminal.active && control.visible
        bufferSize: textTerminal.bufferSize

        onAppended: lineEnded => scrollView.update(textTerminal.contentHeight + (lineEnded ? 0 : 6))
    }

    // One portion per frame, while text waits.
    FrameAnimation {
        running: feed.waiting
        onTriggered: feed.append()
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
        // The bar stays in sight while part of the output is out of it.
        ScrollBar.vertical.policy: contentHeight > availableHeight + 4 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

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
                font.family: mono.font.family
                renderType: Text.NativeRendering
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
        target: control.modelTerminal

        function onCmdSent() {
            scrollView.bottomMode = true
        }
    }
}
