import QtQuick
import QtQuick.Controls.Material
import QtTest
import "qrc:/main/Qml/Components" as Components
import "qrc:/main/Qml/Components/SwipeView" as SwipeView
import "../shared/Tree.js" as Tree

// The tab bar over a swipe view, arranged as every tabbed page arranges them.
Item {
    id: root

    width: 400
    height: 500

    Component {
        id: tabPage

        Item {
            id: page

            property alias tabBar: tabs
            property alias view: swipe

            anchors.fill: parent

            Components.TabBar {
                id: tabs

                model: swipe.contentChildren
                currentIndex: swipe.currentIndex
            }

            Components.SwipeView {
                id: swipe

                anchors {
                    left: parent.left
                    right: parent.right
                    top: tabs.bottom
                    topMargin: 4
                    bottom: parent.bottom
                }
                currentIndex: tabs.currentIndex

                SwipeView.Item {
                    title: "Alpha"
                    component: field
                }
                SwipeView.Item {
                    title: "Beta"
                    component: field
                }
                SwipeView.Item {
                    title: "Gamma"
                    component: field
                }
            }
        }
    }

    // A page's content with state of its own: what the operator typed.
    Component {
        id: field

        TextInput {
            objectName: "content"
            text: "empty"
        }
    }

    Component {
        id: single

        Item {
            property alias tabBar: tabs
            property alias view: swipe

            anchors.fill: parent

            Components.TabBar {
                id: tabs

                model: swipe.contentChildren
                currentIndex: swipe.currentIndex
            }
            Components.SwipeView {
                id: swipe

                anchors.top: tabs.bottom
                width: parent.width
                height: 300
                currentIndex: tabs.currentIndex

                SwipeView.Item {
                    title: "Only"
                    component: field
                }
            }
        }
    }

    TestCase {
        name: "TabPages"
        when: windowShown

        function make(component) {
            const page = createTemporaryObject(component || tabPage, root)
            verify(page)
            waitForRendering(page)
            return page
        }

        function buttons(page) {
            return Tree.all(page.tabBar, i => i.current !== undefined && i.title !== undefined)
                       .sort((a, b) => a.index - b.index)
        }

        function labels(page) {
            return buttons(page).map(b => b.title)
        }

        function list(page) {
            return page.view.contentItem
        }

        function content(item) {
            return Tree.find(item, i => i.objectName === "content")
        }

        // The page whose left edge is at the left edge of the view.
        function shownIndex(page) {
            const view = list(page)
            return Math.round((view.contentX - view.originX) / view.width)
        }

        function test_tabOrCodeShowsThePageAtOnce_data() {
            return [
                { tag: "tap", target: 2, byTap: true },
                { tag: "tap back", target: 0, byTap: true, from: 2 },
                { tag: "setCurrentIndex", target: 2 },
                { tag: "setCurrentIndex back", target: 0, from: 2 },
            ]
        }

        function test_tabOrCodeShowsThePageAtOnce(data) {
            const page = make()
            if (data.from !== undefined) {
                page.view.setCurrentIndex(data.from)
                compare(shownIndex(page), data.from)
            }
            const view = list(page)
            let slid = false
            const watch = () => {
                const at = (view.contentX - view.originX) / view.width
                if (at !== Math.round(at))
                    slid = true
            }
            view.contentXChanged.connect(watch)
            if (data.byTap)
                mouseClick(buttons(page)[data.target])
            else
                page.view.setCurrentIndex(data.target)
            compare(page.view.currentIndex, data.target)
            compare(page.tabBar.currentIndex, data.target)
            // The view may place the page at its next polish, but in one step.
            tryCompare(page.view.contentItem, "contentX", view.originX + data.target * view.width)
            waitForRendering(page)
            view.contentXChanged.disconnect(watch)
            compare(shownIndex(page), data.target)
            verify(!slid, "no position between the pages was shown")
            verify(!view.moving)
        }

        function swipe(page, dx) {
            const view = list(page)
            const y = view.height / 2
            const x0 = dx < 0 ? view.width * 0.95 : view.width * 0.05
            const steps = 10
            mousePress(view, x0, y)
            for (let i = 1; i <= steps; ++i)
                mouseMove(view, x0 + dx * i / steps, y, 5)
            mouseRelease(view, x0 + dx, y)
            tryVerify(() => !view.moving && !view.flicking && !view.dragging, 5000)
        }

        function test_swipeTurnsOnePageAndStopsAtTheEnds_data() {
            return [
                { tag: "forward from the first", from: 0, dx: -0.9, to: 1 },
                { tag: "back from the last", from: 2, dx: 0.9, to: 1 },
                { tag: "back at the first", from: 0, dx: 0.9, to: 0 },
                { tag: "forward at the last", from: 2, dx: -0.9, to: 2 },
            ]
        }

        function test_swipeTurnsOnePageAndStopsAtTheEnds(data) {
            const page = make()
            page.view.setCurrentIndex(data.from)
            const view = list(page)
            const first = view.originX
            const last = view.originX + view.contentWidth - view.width
            let overshoot = false
            const watch = () => {
                if (view.contentX < first - 0.5 || view.contentX > last + 0.5)
                    overshoot = true
            }
            view.contentXChanged.connect(watch)
            swipe(page, data.dx * view.width)
            view.contentXChanged.disconnect(watch)
            verify(!overshoot, "the view never went past its first or last page")
            compare(page.view.currentIndex, data.to)
            compare(page.tabBar.currentIndex, data.to, "the tab follows the finger")
            compare(shownIndex(page), data.to)
        }

        function test_currentLabelIsBoldAndLarger() {
            const page = make()
            const label = mainModel.collection.style.size.text.label
            const check = current => {
                buttons(page).forEach((b, i) => {
                    compare(b.contentItem.font.bold, i === current, b.title)
                    compare(b.contentItem.font.pointSize, label + (i === current ? 3 : 1), b.title)
                    compare(b.contentItem.text, ["Alpha", "Beta", "Gamma"][i])
                    compare(Qt.colorEqual(b.contentItem.color, mainModel.collection.style.color.general.primary), true)
                })
            }
            check(0)
            mouseClick(buttons(page)[1])
            check(1)
        }

        function test_singlePageShowsOneTab() {
            const page = make(single)
            compare(labels(page), ["Only"])
            compare(page.tabBar.count, 1)
        }

        function test_pagesExistBeforeTheyAreShown() {
            const page = make()
            const items = page.view.contentChildren
            const margin = mainModel.collection.style.size.margin.def
            for (let i = 0; i < items.length; ++i) {
                verify(content(items[i]), "content of page " + i + " made with the page")
                const frame = items[i].children[0]
                compare(frame.x, margin)
                compare(frame.width, items[i].width - 2 * margin)
                compare(frame.height, items[i].height - 2 * margin)
            }
            compare(items[2].width, page.view.width)
        }

        function test_takenPageKeepsItsStateAndComesBack() {
            const page = make()
            const beta = page.view.itemAt(1)
            content(beta).text = "typed"
            const taken = page.view.takeItem(1)
            compare(taken, beta)
            compare(labels(page), ["Alpha", "Gamma"])
            compare(page.view.count, 2)
            gc()
            wait(0)
            compare(content(taken).text, "typed", "the taken page lives on")
            page.view.insertItem(1, taken)
            compare(labels(page), ["Alpha", "Beta", "Gamma"])
            compare(page.view.itemAt(1), beta)
            compare(content(page.view.itemAt(1)).text, "typed")
            mouseClick(buttons(page)[1])
            compare(shownIndex(page), 1)
            compare(content(page.view.itemAt(1)).text, "typed")
        }

        // Whichever page the container makes current, the tab bar and the view agree on it.
        function test_tabAndPageAgreeAfterTakingOrInserting_data() {
            return [
                { tag: "take before the current", current: 2, take: 0 },
                { tag: "take the current", current: 1, take: 1 },
                { tag: "take after the current", current: 0, take: 2 },
                { tag: "put back before the current", current: 1, take: 0, insert: 0 },
                { tag: "put back at the current", current: 1, take: 2, insert: 1 },
            ]
        }

        function test_tabAndPageAgreeAfterTakingOrInserting(data) {
            const page = make()
            page.view.setCurrentIndex(data.current)
            const taken = page.view.takeItem(data.take)
            if (data.insert !== undefined)
                page.view.insertItem(data.insert, taken)
            const index = page.view.currentIndex
            verify(index >= 0 && index < page.view.count)
            compare(page.tabBar.currentIndex, index)
            compare(buttons(page).filter(b => b.current).map(b => b.index), [index])
            tryCompare(list(page), "contentX", list(page).originX + index * list(page).width)
            compare(page.view.currentItem, page.view.itemAt(index))
        }

        function test_tabLabelFollowsThePageTitle() {
            const page = make()
            page.view.itemAt(2).title = "Delta"
            compare(labels(page), ["Alpha", "Beta", "Delta"])
        }
    }
}
