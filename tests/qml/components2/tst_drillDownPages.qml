import QtQuick
import QtQuick.Controls
import QtTest
import "../shared/Tree.js" as Tree

// Drill-down pages: pushed by URL with initial properties, closed by the back
// arrow or Escape, one page at a time.
Item {
    id: root

    width: 600
    height: 500

    Journal {
        id: journal
    }

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: Item {}
    }

    TestCase {
        name: "DrillDownPages"
        when: windowShown

        readonly property url probe: Qt.resolvedUrl("Probe.qml")

        function init() {
            journal.clear()
        }

        function cleanup() {
            tryCompare(stack, "busy", false)
            while (stack.depth > 1)
                stack.pop(null, StackView.Immediate)
        }

        function push(document, name, extra) {
            const props = Object.assign({ name: name, stack: stack, source: probe,
                                          props: { label: name, journal: journal } }, extra || {})
            stack.push(["qrc:/main/Qml/Components/" + document, props])
            tryCompare(stack, "busy", false)
            return stack.currentItem
        }

        function backArrow(page) {
            const arrow = Tree.image(page, "back")
            verify(arrow, "the page has a back arrow")
            return arrow
        }

        function test_pageLoadsItsContentWithTheGivenProperties_data() {
            return [
                { tag: "Components.Page", document: "Page.qml" },
                { tag: "Group.Page", document: "Group/Page.qml" },
                { tag: "Group/PageBlock", document: "Group/PageBlock.qml" },
            ]
        }

        function test_pageLoadsItsContentWithTheGivenProperties(data) {
            const page = push(data.document, "Scripts")
            compare(journal.entries, ["Scripts"])
            compare(page.name, "Scripts")
            compare(Tree.texts(page), ["Scripts"], "the title shows the name")
            const content = Tree.find(page, item => item.label === "Scripts")
            verify(content.width > 0)
            compare(content.width, content.parent.width)
        }

        function test_backArrowAndEscapeCloseOnlyTheTopPage_data() {
            return [
                { tag: "Escape, Components.Page", document: "Page.qml", close: "escape" },
                { tag: "Escape, Group.Page", document: "Group/Page.qml", close: "escape" },
                { tag: "Escape, Group/PageBlock", document: "Group/PageBlock.qml", close: "escape" },
                { tag: "back arrow, Components.Page", document: "Page.qml", close: "arrow" },
                { tag: "back arrow, Group.Page", document: "Group/Page.qml", close: "arrow" },
                { tag: "back arrow, Group/PageBlock", document: "Group/PageBlock.qml", close: "arrow" },
            ]
        }

        function test_backArrowAndEscapeCloseOnlyTheTopPage(data) {
            const first = push(data.document, "First")
            const second = push(data.document, "Second")
            compare(stack.depth, 3)
            if (data.close === "escape") {
                verify(second.activeFocus || Tree.find(second, item => item.activeFocus), "a new page holds the focus")
                keyClick(Qt.Key_Escape)
            } else {
                mouseClick(backArrow(second))
            }
            compare(stack.depth, 2)
            compare(stack.currentItem, first)
            // The page on its way out must not close the one now shown.
            if (data.close === "escape") {
                second.forceActiveFocus()
                keyClick(Qt.Key_Escape)
            } else {
                backArrow(second).children[0].clicked(null)
            }
            compare(stack.depth, 2)
            tryCompare(stack, "busy", false)
            compare(stack.currentItem, first)
            compare(Tree.texts(first), ["First"], "the page beneath shows as it was")
        }

        function test_otherKeysAndClicksBesideTheArrowDoNothing() {
            const page = push("Page.qml", "Scripts")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Backspace)
            const title = Tree.find(page, item => item.text === "Scripts")
            mouseClick(title)
            mouseClick(page, page.width - 5, 10)
            wait(50)
            compare(stack.depth, 2)
        }

        function test_backArrowShowsTheHoverIconOnlyUnderThePointer() {
            const page = push("Page.qml", "Scripts")
            const arrow = backArrow(page)
            compare(String(arrow.source), "qrc:/assets/backA")
            compare(arrow.height, 28)
            compare(arrow.width, 28)
            compare(arrow.opacity, 0.8)
            verify(arrow.status === Image.Ready, "the icon is found without its extension")
            mouseMove(arrow, arrow.width / 2, arrow.height / 2)
            tryCompare(arrow, "source", "qrc:/assets/backF")
            mouseMove(page, page.width / 2, page.height / 2)
            tryCompare(arrow, "source", "qrc:/assets/backA")
        }

        function test_titleIsCentredOnTheWholeBar() {
            const page = push("Page.qml", "Configuration")
            const arrow = backArrow(page)
            const title = Tree.find(page, item => item.text === "Configuration")
            const bar = title.parent
            compare(bar.height, 35)
            compare(title.x, arrow.width + 2)
            compare(bar.width - (title.x + title.width), arrow.width + 2)
            compare(title.maximumLineCount, 2)
        }

        function test_pushedPropertiesWinOverTheDocumentsDefaults() {
            const model = { name: "Port", index: 0, values: ["COM1"] }
            stack.push(["qrc:/main/Qml/Components/Enum/Page.qml",
                        { stack: stack, model: model, name: "Serial port", source: probe,
                          props: { label: "own list", journal: journal } }])
            tryCompare(stack, "busy", false)
            compare(stack.currentItem.name, "Serial port")
            compare(journal.entries, ["own list"])
            compare(Tree.listView(stack.currentItem), null)
        }

        function test_pageBlockScrollsOnlyWithDynamicHeight_data() {
            return [
                { tag: "dynamic, tall content scrolls", dynamic: true, height: 2000, scrolls: true },
                { tag: "dynamic, short content", dynamic: true, height: 50, scrolls: false },
                { tag: "fixed height", dynamic: false, height: 2000, scrolls: false },
            ]
        }

        function test_pageBlockScrollsOnlyWithDynamicHeight(data) {
            const page = push("Group/PageBlock.qml", "Scripts",
                              { dynamicHeight: data.dynamic,
                                props: { label: "Scripts", journal: journal, contentHeight: data.height } })
            const content = Tree.find(page, item => item.label === "Scripts")
            const block = Tree.find(page, item => item.contentHeight !== undefined && item.flick !== undefined)
            verify(block, "the content sits in a block")
            if (data.dynamic) {
                compare(content.height, data.height)
            } else {
                compare(content.height, block.height)
            }
            compare(block.contentHeight > block.height, data.scrolls)
        }
    }
}
