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
            compare(item.width, data.scrolls ? 300 - block.ScrollBar.vertical.width : 300)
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
