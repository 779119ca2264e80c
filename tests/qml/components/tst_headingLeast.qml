import QtQuick
import QtTest
import "qrc:/main/Qml/Components" as Components
import main as App
import "qrc:/main/Qml/Components/Least.js" as Least

// A text alone on its line may get smaller before its container widens: the
// shared measure takes it at the smallest size it gets, on as many lines as
// its box holds, and keeps the room clear of its edges that its own size
// keeps. A text beside others is measured at its own size.
Item {
    id: root

    width: 600
    height: 400

    Component {
        id: textOf

        Components.Text {
            width: 40
        }
    }

    TestCase {
        name: "HeadingLeast"
        when: windowShown

        readonly property var style: mainModel.collection.style

        function smallFont(item) {
            return Qt.font({ family: item.font.family, bold: item.font.bold, pointSize: Least.smallestSize(style) })
        }

        function test_measuredAtTheSmallestSize_data() {
            const words = "Antenna Reference Point Position (ARP)"
            return [
                { tag: "two lines", text: words, lines: 2, bold: true },
                { tag: "two lines, plain", text: words, lines: 2, bold: false },
                { tag: "one line", text: words, lines: 1, bold: true },
                { tag: "a word", text: "Latitude", lines: 2, bold: false },
                { tag: "lines as it grows", text: words, lines: undefined, bold: true },
            ]
        }

        function test_measuredAtTheSmallestSize(data) {
            const heading = createTemporaryObject(textOf, root, { text: data.text, "font.bold": data.bold })
            if (data.lines !== undefined)
                heading.maximumLineCount = data.lines
            else
                heading.maximumLineCount = undefined
            const own = Least.of(heading)
            heading.leastAtSmallest = true
            const small = smallFont(heading)
            const clear = 2 * Least.padding(heading.font)
            let expected
            if (data.lines === 1)
                expected = App.TextMeasure.whole(small, data.text) + clear
            else if (data.lines === 2)
                expected = App.TextMeasure.twoLines(small, data.text) + clear
            else
                expected = App.TextMeasure.widestRun(small, data.text) + clear
            compare(Least.of(heading), expected)
            verify(Least.of(heading) < own, "smaller than at its own size: " + Least.of(heading) + " < " + own)
            // Not the width it is laid out at: the measure reads none.
            heading.width = 500
            compare(Least.of(heading), expected)
        }

        // At the smallest size already, or with no smaller size to take, it
        // is measured as any text.
        function test_noSmallerSize_data() {
            return [
                { tag: "at the smallest size", shift: -2 },
                { tag: "smaller than the smallest", shift: -4 },
            ]
        }

        function test_noSmallerSize(data) {
            const heading = createTemporaryObject(textOf, root, { text: "Reference Position", fontShift: data.shift })
            const own = Least.of(heading)
            heading.leastAtSmallest = true
            compare(Least.of(heading), own)
        }

        // What it asks of its container, with its margins along its anchors.
        function test_inItsLine() {
            const holder = createTemporaryQmlObject("import QtQuick; Item { width: 300 }", root)
            const heading = textOf.createObject(holder, { text: "Antenna Phase Center Position (APC)", "font.bold": true,
                                                          leastAtSmallest: true })
            heading.anchors.left = holder.left
            heading.anchors.leftMargin = 2
            compare(Least.of(holder), 2 + Least.of(heading))
        }
    }
}
