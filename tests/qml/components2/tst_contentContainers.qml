import QtQuick
import QtTest
import QtQuick.Controls.Material
import "../shared/Tree.js" as Tree

// The containers that load their content by URL: Components.Block, Group.Block
// and Group.List.
Item {
    id: root

    width: 600
    height: 500

    Journal {
        id: journal
    }

    TestCase {
        name: "ContentContainers"
        when: windowShown

        readonly property url probe: Qt.resolvedUrl("Probe.qml")

        function init() {
            journal.clear()
        }

        function make(url, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, root, Object.assign({ width: 300, height: 200 }, props))
            verify(object, url)
            return object
        }

        function content(container) {
            return Tree.find(container, item => item.objectName === "probe")
        }

        function test_contentReloadsOnlyWhenHideBlockToggles_data() {
            return [
                { tag: "Components.Block", url: "Block.qml" },
                { tag: "Group.Block", url: "Group/Block.qml", props: { name: "Antenna" } },
            ]
        }

        function test_contentReloadsOnlyWhenHideBlockToggles(data) {
            const container = make(data.url, Object.assign({ source: probe, props: { label: "first", journal: journal } },
                                                           data.props || {}))
            const first = content(container)
            compare(first.label, "first")
            container.props = { label: "second", journal: journal }
            container.source = Qt.resolvedUrl("Section.qml")
            compare(content(container), first, "new source and props alone change nothing")
            container.source = probe
            container.hideBlock = true
            compare(content(container), null)
            container.hideBlock = false
            const second = content(container)
            verify(second !== first, "a fresh item")
            compare(second.label, "second")
            compare(journal.entries, ["first", "second"])
        }

        function test_blockCreatedHiddenLoadsOnlyWhenShown() {
            const block = make("Block.qml", { source: probe, props: { label: "early", journal: journal }, hideBlock: true })
            compare(content(block), null)
            block.props = { label: "late", journal: journal }
            block.hideBlock = false
            compare(content(block).label, "late")
            compare(journal.entries, ["late"])
        }

        function test_setSourceLoadsAgainOrClears() {
            const block = make("Block.qml", { source: probe, props: { label: "a", journal: journal } })
            block.props = { label: "b", journal: journal }
            block.setSource()
            compare(content(block).label, "b")
            block.hideBlock = true
            block.setSource()
            compare(content(block), null)
            compare(journal.entries, ["a", "b"])
        }

        function test_blockHeightRule_data() {
            return [
                { tag: "dynamic, tall", dynamic: true, height: 900, itemHeight: 900, scrolls: true },
                { tag: "dynamic, short", dynamic: true, height: 50, itemHeight: 50, scrolls: false },
                { tag: "fixed", dynamic: false, height: 900, itemHeight: 200, scrolls: false },
            ]
        }

        function test_blockHeightRule(data) {
            const block = make("Block.qml", { source: probe, dynamicHeight: data.dynamic,
                                              props: { label: "x", contentHeight: data.height } })
            const item = content(block)
            // Content that scrolls leaves the scroll bar a gutter beside it.
            tryCompare(item, "width", data.scrolls ? 300 - block.ScrollBar.vertical.width : 300)
            compare(item.height, data.itemHeight)
            compare(block.contentHeight, data.itemHeight)
            compare(block.contentHeight > block.height, data.scrolls)
            verify(block.clip)
            if (data.scrolls) {
                block.contentY = 300
                compare(block.contentY, 300)
                compare(block.contentWidth <= block.width, true, "no horizontal scrolling")
            }
        }

        // The block leaves the scroll bar a gutter, and content that narrows
        // grows taller, as wrapped texts do. Whether the bar shows is decided
        // from the content at the full width, and the layout settles there
        // without a binding loop; once the bar shows, the content keeps out of
        // its way.
        function test_gutterSettlesWithoutLoop_data() {
            const limit = 200 + mainModel.collection.style.size.margin.def
            return [
                { tag: "taller than the block at full width", wide: 260, narrow: 300, bar: true },
                { tag: "just over the limit at full width", wide: limit + 1, narrow: limit + 40, bar: true },
                { tag: "at the limit at full width, over it narrower", wide: limit, narrow: limit + 40, bar: false },
                { tag: "short at either width", wide: 100, narrow: 150, bar: false },
            ]
        }

        function test_gutterSettlesWithoutLoop(data) {
            failOnWarning(/Binding loop/)
            const block = make("Block.qml", { source: Qt.resolvedUrl("Narrowing.qml"),
                                              props: { wideFrom: 300, wideHeight: data.wide, narrowHeight: data.narrow } })
            const item = Tree.find(block, item => item.objectName === "narrowing")
            const bar = block.ScrollBar.vertical
            const width = data.bar ? 300 - bar.width : 300
            tryCompare(item, "width", width)
            waitForRendering(block)
            compare(item.width, width, "settled")
            compare(item.height, data.bar ? data.narrow : data.wide)
            compare(bar.contentItem.visible, data.bar)
            if (data.bar)
                valueClearOfTheBar(block, bar)
        }

        function valueClearOfTheBar(block, bar) {
            const value = Tree.find(block, item => item.objectName === "value")
            const lastLetter = value.mapToItem(null, value.width - value.rightPadding, 0).x
            const barLeft = bar.contentItem.mapToItem(null, 0, 0).x
            verify(lastLetter <= barLeft, "the value ends at " + lastLetter + ", under the bar from " + barLeft)
        }

        function test_gutterFollowsContentThatGrowsAndShrinks() {
            failOnWarning(/Binding loop/)
            const block = make("Block.qml", { source: Qt.resolvedUrl("Narrowing.qml"),
                                              props: { wideFrom: 300, wideHeight: 100, narrowHeight: 150 } })
            const item = Tree.find(block, item => item.objectName === "narrowing")
            const bar = block.ScrollBar.vertical
            waitForRendering(block)
            compare(item.width, 300)
            item.narrowHeight = 300
            item.wideHeight = 260
            tryCompare(item, "width", 300 - bar.width)
            tryCompare(bar.contentItem, "visible", true)
            valueClearOfTheBar(block, bar)
            item.wideHeight = 100
            item.narrowHeight = 150
            tryCompare(item, "width", 300)
            tryCompare(bar.contentItem, "visible", false)
        }

        function test_groupsPlaceTheirHeadingAndContent_data() {
            return [
                { tag: "Group.Block", url: "Group/Block.qml" },
                { tag: "Group.List", url: "Group/List.qml" },
            ]
        }

        function test_groupsPlaceTheirHeadingAndContent(data) {
            const group = make(data.url, { name: "About Program", source: probe, props: { label: "x" } })
            const heading = Tree.find(group, item => item.text === "About Program")
            compare(heading.height, 35)
            compare(heading.y, 0)
            compare(heading.font.bold, true)
            const item = content(group)
            compare(item.width, group.availableWidth)
            const top = item.mapToItem(group.contentItem, 0, 0).y
            compare(top, 35)
            compare(group.Material.elevation, 1)
            verify(Qt.colorEqual(group.Material.accent, mainModel.collection.style.color.general.primary))
        }

        function test_groupListLoadsOnceAndFillsTheRest() {
            const group = make("Group/List.qml", { name: "Language", source: probe, props: { label: "x", journal: journal } })
            const item = content(group)
            compare(item.height, group.availableHeight - 35)
            group.props = { label: "y", journal: journal }
            group.source = Qt.resolvedUrl("Section.qml")
            compare(content(group), item)
            compare(journal.entries, ["x"])
        }
    }
}
