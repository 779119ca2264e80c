import QtQuick
import QtQuick.Controls
import QtTest

// A list that holds more rows than it shows says so with an indicator in sight
// while nobody scrolls; a list whose rows all fit shows none.
Item {
    id: root

    width: 600
    height: 600

    StackView {
        id: stack
    }

    Item {
        id: holder

        width: 300
        height: 200
    }

    Component {
        id: choices

        QtObject {
            property string name: "Choice"
            property int index: 0
            property var values: []
        }
    }

    TestCase {
        name: "ScrollIndicator"
        when: windowShown

        readonly property var style: mainModel.collection.style

        function listOf(item) {
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i] instanceof ListView)
                    return item.children[i]
            }
            return null
        }

        function test_indicatorShowsWhileRowsAreOutOfSight_data() {
            // 200 px show five rows of the style's 40 px cell.
            return [
                { tag: "thirty rows", rows: 30, shown: true },
                { tag: "six rows, one out of sight", rows: 6, shown: true },
                { tag: "five rows, all in sight", rows: 5, shown: false },
                { tag: "three rows", rows: 3, shown: false },
                { tag: "no rows", rows: 0, shown: false },
            ]
        }

        function test_indicatorShowsWhileRowsAreOutOfSight(data) {
            compare(style.size.height.cell, 40)
            const values = []
            for (let i = 0; i < data.rows; ++i)
                values.push("value " + i)
            const model = createTemporaryObject(choices, root, { values: values })
            const component = Qt.createComponent("qrc:/main/Qml/Components/Enum/List.qml")
            compare(component.status, Component.Ready, component.errorString())
            const picker = createTemporaryObject(component, holder, { model: model, stack: stack, width: 300, height: 200 })
            verify(picker)
            const list = listOf(picker)
            verify(list)
            const indicator = list.ScrollIndicator.vertical
            verify(indicator, "the list has an indicator")
            tryCompare(list, "count", data.rows)
            waitForRendering(list)
            verify(!list.moving)
            compare(indicator.active, false, "nobody scrolls")
            const bar = indicator.contentItem
            const seen = indicator.visible && bar.visible && bar.opacity > 0 && bar.width > 0 && bar.height > 0
            compare(seen, data.shown)
            if (data.shown) {
                // It stands beside the rows, and its length tells how much is in sight.
                verify(indicator.x >= list.width - indicator.width - 1)
                fuzzyCompare(bar.height / (indicator.height - indicator.topPadding - indicator.bottomPadding),
                             Math.min(1, 200 / (40 * data.rows)), 0.02)
                verify(!Qt.colorEqual(bar.color, style.color.general.background), "it shows against the page")
            }
        }

        // After a scroll to the end the indicator stays, now at the bottom.
        function test_indicatorStaysAfterScrolling() {
            const values = []
            for (let i = 0; i < 20; ++i)
                values.push("value " + i)
            const model = createTemporaryObject(choices, root, { values: values })
            const component = Qt.createComponent("qrc:/main/Qml/Components/Enum/List.qml")
            const picker = createTemporaryObject(component, holder, { model: model, stack: stack, width: 300, height: 200 })
            const list = listOf(picker)
            tryCompare(list, "count", 20)
            list.positionViewAtEnd()
            tryCompare(list, "moving", false)
            const indicator = list.ScrollIndicator.vertical
            tryCompare(indicator, "active", false)
            verify(indicator.contentItem.visible && indicator.contentItem.opacity > 0)
            fuzzyCompare(indicator.position + indicator.size, 1, 0.02)
        }
    }
}
