import QtQuick
import QtTest
import QtQuick.Controls.Material as Ctrls
import "qrc:/main/Qml/Components" as Components
import main as App
import "qrc:/main/Qml/Components/Least.js" as Least

// An item's least width follows from what it declares: its children's own
// widths and margins along their anchors, a row's spacing, texts as many
// lines as their boxes hold. A child that tells its own least width is taken
// at its word, one that scrolls itself sideways asks for nothing, and a
// hidden one for nothing either. Nothing laid out is read: a container made
// wider or narrower needs what it needed.
Item {
    id: root

    width: 800
    height: 600

    readonly property string words: "Single selection for both modes"

    // 8 + 30 + 4 + 20 + (3 + 10 + 3): a chain from the left edge to the right.
    Item {
        id: chain

        width: 500

        Rectangle { id: a; anchors.left: parent.left; anchors.leftMargin: 8; implicitWidth: 30 }
        Rectangle { id: b; anchors.left: a.right; anchors.leftMargin: 4; implicitWidth: 20 }
        Rectangle { anchors.left: b.right; anchors.right: parent.right; anchors.margins: 3; implicitWidth: 10 }
        Rectangle { anchors.left: b.right; implicitWidth: 300; visible: false }
    }

    // 2 + 10 + 25 + 6 + 40 + 5: a chain from the right edge, closed by a child
    // anchored on both sides.
    Item {
        id: rightChain

        width: 50

        Rectangle { id: s; anchors.right: parent.right; anchors.rightMargin: 5; implicitWidth: 40 }
        Rectangle { id: t; anchors.right: s.left; anchors.rightMargin: 6; implicitWidth: 25 }
        Rectangle { anchors.left: parent.left; anchors.right: t.left; anchors.leftMargin: 2; implicitWidth: 10 }
    }

    // 3 + 24 + 10 + 24 + 3: a text between two buttons keeps clear of the
    // right one's place while that one is hidden.
    Item {
        id: besideHidden

        Rectangle { id: opener; anchors.left: parent.left; anchors.leftMargin: 3; implicitWidth: 24 }
        Rectangle { anchors.left: opener.right; anchors.right: sender.left; implicitWidth: 10 }
        Rectangle { id: sender; anchors.right: parent.right; anchors.rightMargin: 3; implicitWidth: 24; visible: false }
    }

    Item {
        id: fill

        Rectangle { anchors.fill: parent; anchors.margins: 6; anchors.leftMargin: 10; implicitWidth: 50 }
        Rectangle { anchors.centerIn: parent; implicitWidth: 70 }
    }

    Row {
        id: row

        spacing: 7
        leftPadding: 2

        Rectangle { implicitWidth: 10; height: 5 }
        Rectangle { implicitWidth: 20; height: 5 }
        Rectangle { implicitWidth: 100; height: 5; visible: false }
        Rectangle { implicitWidth: 30; height: 5 }
    }

    Column {
        id: stacked

        Rectangle { implicitWidth: 40; height: 5 }
        Rectangle { implicitWidth: 70; height: 5 }
        Item { readonly property real leastWidth: 55 }
        Item { readonly property real leastWidth: 900; readonly property bool widensPanel: false }
        Rectangle { implicitWidth: 1000; height: 5; visible: false }
    }

    // A child that follows its container's width tells nothing by it.
    Item {
        id: follower

        width: 640

        Rectangle { width: parent.width * 0.7; height: 5 }
        Item { anchors.left: parent.left; anchors.right: parent.right; anchors.leftMargin: 4 }
    }

    // Its own word over its children's.
    Item {
        id: told

        readonly property real leastWidth: 12

        Rectangle { implicitWidth: 400 }
    }

    // A square that has children (an icon) still needs its own size.
    Rectangle {
        id: square

        height: 36
        width: height
        implicitWidth: height

        Rectangle { anchors.centerIn: parent; implicitWidth: 20 }
    }

    Components.Text {
        id: wrapping

        width: 100
        maximumLineCount: undefined
        text: root.words
    }

    Components.Text {
        id: twoLines

        width: 100
        text: root.words
    }

    Components.Text {
        id: oneLine

        width: 100
        maximumLineCount: 1
        text: root.words
    }

    Text {
        id: plain

        text: root.words
    }

    Ctrls.TextField {
        id: field

        width: 60
        text: "North 12.5"
    }

    // A row of a name and a field: the name's two lines beside the field.
    Item {
        id: named

        Components.Text { id: name; anchors.left: parent.left; anchors.leftMargin: 2; anchors.right: value.left; text: root.words }
        Ctrls.TextField { id: value; anchors.right: parent.right; text: "12.5" }
    }

    Item {
        id: panel

        Column {
            Item { readonly property real leastWidth: 80; readonly property var unmeasured: ["inner"] }
            Item { anchors.left: parent.left; anchors.leftMargin: 9; implicitWidth: 90 }
        }
    }

    // A column laid out wider than its rows need: its own implicit width is
    // that laid-out width, its rows' least widths are what it needs.
    Column {
        id: column

        Rectangle { width: 300; implicitWidth: 300; height: 5; readonly property real leastWidth: 40 }
        Item { anchors.left: parent.left; anchors.leftMargin: 5; implicitWidth: 50 }
    }

    // A loader as wide as its item is laid out; the item needs less.
    Loader {
        id: loader

        sourceComponent: Rectangle { width: 400; readonly property real leastWidth: 30 }
    }

    Components.Text {
        id: empty

        text: ""
    }

    // A frame: what it holds within its paddings.
    Ctrls.Pane {
        id: pane

        leftPadding: 7
        rightPadding: 9

        Item { anchors.left: parent.left; anchors.leftMargin: 3; readonly property real leastWidth: 60 }
    }

    // A control that holds items of its own, one shown (a stack's page).
    Ctrls.StackView {
        id: stack

        Item { readonly property real leastWidth: 75 }
        Item { visible: false; readonly property real leastWidth: 500 }
    }

    // A group as wide as its content asks, whose controls take its width:
    // what a control has room for follows the width the measure sets.
    Component {
        id: fittedGroup

        Components.GroupBox {
            width: leastWidth

            Column {
                width: parent.width

                Ctrls.RadioButton {
                    width: parent.width
                    text: root.words
                }

                Ctrls.Button {
                    width: parent.width
                    text: "Go"
                }
            }
        }
    }

    // Counts how often its figure is worked out: it must not be again when
    // another font is measured.
    QtObject {
        id: lineReader

        // Counted in an object the binding does not watch: a count it read
        // and wrote would make it its own dependency.
        readonly property var counter: ({ evaluations: 0 })
        property font font: Qt.font({ family: Qt.application.font.family, pointSize: 11 })
        readonly property real line: {
            ++counter.evaluations
            return App.TextMeasure.lineHeight(font) + App.TextMeasure.advance(font, "x")
        }
    }

    TestCase {
        name: "Least"
        when: windowShown

        function test_chains() {
            compare(Least.of(chain), 8 + 30 + 4 + 20 + 3 + 10 + 3)
            compare(Least.of(rightChain), 2 + 10 + 25 + 6 + 40 + 5)
            compare(Least.of(besideHidden), 3 + 24 + 10 + 24 + 3)
        }

        function test_fillAndCentre() {
            compare(Least.of(fill), 70)
            compare(Least.inPlace(fill.children[0]), 10 + 50 + 6)
        }

        function test_row() {
            compare(Least.of(row), 2 + 10 + 7 + 20 + 7 + 30)
        }

        function test_stacked() {
            compare(Least.of(stacked), 70)
        }

        function test_nothingLaidOut() {
            compare(Least.of(follower), 4)
            const before = Least.of(chain)
            chain.width = 20
            compare(Least.of(chain), before)
            chain.width = 500
        }

        function test_toldAndSquare() {
            compare(Least.of(told), 12)
            compare(Least.of(square), 36)
        }

        function test_texts() {
            compare(Least.of(wrapping), Least.runsLeast(wrapping))
            compare(Least.of(twoLines), App.TextMeasure.twoLines(twoLines.font, root.words) + Least.clearOf(twoLines))
            const line = App.TextMeasure.whole(oneLine.font, root.words) + 2 * Least.padding(oneLine.font)
            compare(Least.of(oneLine), line)
            compare(Least.of(plain), App.TextMeasure.whole(plain.font, root.words) + 2 * Least.padding(plain.font))
            // The three rules differ for a text of five words.
            verify(Least.of(wrapping) < Least.of(twoLines))
            verify(Least.of(twoLines) < Least.of(oneLine))
            compare(Least.of(field), Least.fieldLeast(field))
            verify(Least.of(field) > App.TextMeasure.widestRun(field.font, "North"))
        }

        function test_nameBesideField() {
            compare(Least.of(named), 2 + Least.textLeast(name) + Least.fieldLeast(value))
        }

        function test_followsTexts() {
            const before = Least.of(wrapping)
            wrapping.text = root.words + " Unbreakablewordthatiswide"
            verify(Least.of(wrapping) > before)
            wrapping.text = root.words
            compare(Least.of(wrapping), before)
        }

        function test_laidOutWidthsNotRead() {
            compare(Least.of(column), 5 + 50)
            compare(Least.of(loader), 30)
            compare(Least.of(empty), 0, "an empty text draws nothing")
        }

        function test_framesAndHolders() {
            compare(Least.of(pane), 7 + 3 + 60 + 9)
            compare(Least.of(stack), 75)
        }

        function test_controlsThatFollowTheWidthDoNotFeedBack() {
            failOnWarning(/Binding loop/)
            const group = createTemporaryObject(fittedGroup, root)
            const radio = group.contentItem.children[0].children[0]
            tryVerify(() => radio.implicitWidth > App.TextMeasure.whole(radio.font, root.words))
            compare(group.leastWidth, radio.implicitWidth + group.leftPadding + group.rightPadding)
            compare(group.width, group.leastWidth)
        }

        function test_kindsByType_data() {
            const two = "Rectangle { implicitWidth: 30; height: 5 } Rectangle { implicitWidth: 40; height: 5 }"
            return [
                { tag: "a Row", source: "Row { spacing: 5; " + two + " }", kind: App.ItemKind.Row, least: 75 },
                { tag: "a RowLayout", source: "RowLayout { spacing: 5; " + two + " }", kind: App.ItemKind.Row,
                  least: 75 },
                // A column has a spacing and a layout direction as a row has.
                { tag: "a ColumnLayout", source: "ColumnLayout { spacing: 5; " + two + " }", kind: App.ItemKind.Other,
                  least: 40 },
                { tag: "a Column", source: "Column { spacing: 5; " + two + " }", kind: App.ItemKind.Positioner,
                  least: 40 },
                { tag: "a Flow", source: "Flow { spacing: 5; " + two + " }", kind: App.ItemKind.Positioner,
                  least: 40 },
                { tag: "a loader", source: "Loader {}", kind: App.ItemKind.Loader, least: 0 },
                { tag: "a text", source: "Text {}", kind: App.ItemKind.Text, least: 0 },
                { tag: "a text area", source: "Ctrls.TextArea {}", kind: App.ItemKind.Text, least: 0 },
                { tag: "a text input", source: "TextInput {}", kind: App.ItemKind.Field },
                { tag: "a text field", source: "Ctrls.TextField {}", kind: App.ItemKind.Field },
                { tag: "a button", source: "Ctrls.Button {}", kind: App.ItemKind.Button },
                { tag: "a switch", source: "Ctrls.Switch {}", kind: App.ItemKind.Button },
                { tag: "a group box", source: "Ctrls.GroupBox { " + two + " }", kind: App.ItemKind.Frame },
                { tag: "a tab bar", source: "Ctrls.TabBar {}", kind: App.ItemKind.Frame },
                { tag: "a combo box", source: "Ctrls.ComboBox {}", kind: App.ItemKind.Control },
                { tag: "an item", source: "Item { " + two + " }", kind: App.ItemKind.Other, least: 40 },
            ]
        }

        // The measure tells an item's kind by its type, never by the
        // properties it happens to have.
        function test_kindsByType(data) {
            const item = createTemporaryQmlObject("import QtQuick; import QtQuick.Layouts; "
                                                  + "import QtQuick.Controls.Material as Ctrls; " + data.source, root)
            compare(App.ItemKind.of(item), data.kind)
            if (data.least !== undefined)
                compare(Least.of(item), data.least)
        }

        function test_rowsLeast() {
            const rows = Least.rowsLeast(panel)
            compare(rows.least, 9 + 90)
            compare(rows.unmeasured, ["inner"])
            compare(Least.rowsLeast(told).least, 12)
            compare(Least.rowsLeast(null).least, 0)
        }

        function test_fontFigures_data() {
            return [8, 11, 20].map(size => ({ tag: size + " pt", size: size }))
        }

        // A line's height and a text's advance, as a text item of that font
        // draws them; a larger font takes more of both.
        function test_fontFigures(data) {
            const font = Qt.font({ family: Qt.application.font.family, pointSize: data.size })
            const larger = Qt.font({ family: Qt.application.font.family, pointSize: data.size + 6 })
            const probe = createTemporaryQmlObject("import QtQuick; Text { text: 'Wide words' }", root)
            probe.font = font
            verify(App.TextMeasure.lineHeight(font) >= probe.implicitHeight - 1, App.TextMeasure.lineHeight(font) + " " + probe.implicitHeight)
            verify(Math.abs(App.TextMeasure.advance(font, probe.text) - probe.implicitWidth) <= 1,
                   App.TextMeasure.advance(font, probe.text) + " " + probe.implicitWidth)
            verify(App.TextMeasure.lineHeight(larger) > App.TextMeasure.lineHeight(font))
            verify(App.TextMeasure.advance(larger, probe.text) > App.TextMeasure.advance(font, probe.text))
            compare(App.TextMeasure.advance(font, ""), 0)
        }

        function test_measuringAnotherFontLeavesABindingAlone() {
            const before = lineReader.counter.evaluations
            verify(lineReader.line > 0)
            for (const size of [7, 9, 30])
                App.TextMeasure.advance(Qt.font({ family: Qt.application.font.family, pointSize: size }), "other")
            compare(lineReader.counter.evaluations, before)
            lineReader.font = Qt.font({ family: Qt.application.font.family, pointSize: 14 })
            verify(lineReader.line > 0)
            compare(lineReader.counter.evaluations, before + 1)
        }
    }
}
