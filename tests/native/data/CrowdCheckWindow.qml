import QtQuick

// Pairs of texts side by side, as a table's column titles stand, each set a
// given distance after the first: the crowd check tells which pairs come
// closer than a space and so read as one text. Each first text names its row.
Window {
    id: window

    readonly property real space: metrics.advanceWidth(" ")

    width: 360
    height: 560
    visible: true

    FontMetrics {
        id: metrics

        font.pixelSize: 16
    }

    // The second text starts `gap` after the first one's letters end.
    component Pair: Item {
        id: pair

        property alias first: first.text
        property alias second: second.text
        property alias firstText: first
        property alias secondText: second
        property real gap

        width: 340
        height: 40

        Text {
            id: first

            font.pixelSize: 16
        }

        Text {
            id: second

            x: first.contentWidth + pair.gap
            font.pixelSize: 16
        }
    }

    Column {
        spacing: 4

        Pair {
            first: "Period, s"
            second: "Offset, s"
            gap: 1
        }

        Pair {
            first: "Name"
            second: "Trigger"
            gap: window.space
        }

        Pair {
            first: "Purchased"
            second: "Leased"
            gap: window.space - 1
        }

        Pair {
            first: "B2a"
            second: "B2b"
            gap: -2
        }

        // Its neighbour stands a line lower: the two are not read together.
        Pair {
            first: "Above"
            second: "below"
            gap: 1
            secondText.y: metrics.height
        }

        Pair {
            first: "A third of a line higher"
            second: "than this"
            gap: 1
            secondText.y: metrics.height / 3
        }

        Pair {
            first: "Beside a hidden text"
            second: "hidden"
            gap: 1
            secondText.visible: false
        }

        // A dimmed text is still read.
        Pair {
            first: "Beside a dimmed text"
            second: "dimmed"
            gap: 1
            secondText.opacity: 0.3
        }

        // The second text lies beyond the box that clips the pair.
        Pair {
            first: "Beside a text clipped away"
            second: "away"
            width: metrics.advanceWidth("Beside a text clipped away") + 2
            clip: true
            gap: 4
        }

        // A small title beside a large one: a space of the smaller font
        // parts them.
        Pair {
            first: "Small"
            second: "Large"
            gap: smallMetrics.advanceWidth(" ") + 0.5
            firstText.font.pixelSize: 10
            secondText.font.pixelSize: 32

            FontMetrics {
                id: smallMetrics

                font.pixelSize: 10
            }
        }
    }
}
