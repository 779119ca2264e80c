import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// A container that scrolls shows its scroll indicator beside its rows: the
// last letter of every right-aligned value in sight stays clear of the bar.
Item {
    id: root

    width: 600
    height: 600

    StackView {
        id: stack
    }

    Journal {
        id: recorder
    }

    Component {
        id: activityModel

        ActivityModel {
            journal: recorder
            expanded: true
        }
    }

    TestCase {
        name: "ValuesBesideIndicator"
        when: windowShown

        function make(url, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, root, Object.assign({ width: 300, height: 200 }, props))
            verify(object, url)
            return object
        }

        // The bar the container shows: its scroll bar or scroll indicator.
        function barOf(container) {
            return Tree.find(container, item => (item instanceof ScrollBar || item instanceof ScrollIndicator)
                                                && item.orientation === Qt.Vertical)
        }

        function test_lastLetterClearOfTheBar_data() {
            const rows = { source: Qt.resolvedUrl("ValueRows.qml"), props: {} }
            return [
                { tag: "Components.Block", url: "Block.qml", props: rows },
                { tag: "Group.Block", url: "Group/Block.qml", props: Object.assign({ name: "Receiver Info" }, rows), framed: true },
                { tag: "Group.PageBlock", url: "Group/PageBlock.qml",
                  props: Object.assign({ name: "Receiver Info", stack: stack }, rows), framed: true },
                { tag: "ExpandedList", url: "ExpandedList.qml", sections: true },
            ]
        }

        function test_lastLetterClearOfTheBar(data) {
            let props = data.props
            if (data.sections) {
                const section = model => ({ title: "Position", source: Qt.resolvedUrl("ValueSection.qml"),
                                            props: { page: Enums.LastActivePage.Terminal, model: model } })
                props = { model: [section(createTemporaryObject(activityModel, root, { tag: "a" })),
                                  section(createTemporaryObject(activityModel, root, { tag: "b" }))] }
            }
            const container = make(data.url, props)
            tryVerify(() => Tree.all(container, item => item.text === "RTK float").length > 0)
            waitForRendering(container)
            const bar = barOf(container)
            verify(bar, "the container has a bar")
            const thumb = bar.contentItem
            tryVerify(() => bar.visible && thumb.visible && thumb.opacity > 0 && thumb.width > 0,
                      1000, "the bar shows: more rows than are in sight")
            const barLeft = thumb.mapToItem(null, 0, 0).x
            const barRight = thumb.mapToItem(null, thumb.width, 0).x
            const inSight = container.mapToItem(null, 0, 0)
            const values = Tree.all(container, item => (item.text === "RTK float" || item.text === "0.320") && item.visible)
                .filter(value => {
                    const top = value.mapToItem(null, 0, 0).y
                    return top + value.height > inSight.y && top < inSight.y + container.height
                })
            verify(values.length > 2, "values in sight")
            for (const value of values) {
                compare(value.horizontalAlignment, Text.AlignRight)
                const lastLetter = value.mapToItem(null, value.width - value.rightPadding, 0).x
                verify(lastLetter <= barLeft, value.text + " ends at " + lastLetter + ", under the bar from " + barLeft)
            }
            if (data.framed) {
                // The bar stands in the frame's padding: the rows keep the group's whole width.
                const rows = Tree.find(container, item => item.rows === 20)
                compare(rows.width, container.availableWidth)
                verify(barRight <= container.mapToItem(null, container.width, 0).x, "inside the frame")
            }
        }
    }
}
