import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The list of collapsible sections: title bars, open heights, toggling by click.
Item {
    id: root

    width: 500
    height: 600

    // Read here, where `mainModel` is still the program's own.
    readonly property var programModel: mainModel

    Journal {
        id: recorder
    }

    FakeDevice {
        id: device

        realModel: root.programModel
    }

    Component {
        id: activityModel

        ActivityModel {
            journal: recorder
        }
    }

    TestCase {
        name: "SectionList"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property var style: mainModel.collection.style
        readonly property real cell: style.size.height.cell
        property var models: []

        function init() {
            models.forEach(model => model.destroy())
            models = []
            toolbar.lastActivePage = Enums.LastActivePage.Terminal
            device.deviceConnected = false
            recorder.clear()
        }

        function model(tag, expanded) {
            const model = activityModel.createObject(root, { tag: tag, expanded: expanded })
            models.push(model)
            return model
        }

        function entries(first, second) {
            return [
                { title: "Antenna", source: Qt.resolvedUrl("Section.qml"), props: { page: Enums.LastActivePage.Terminal, model: first } },
                { title: "Rover", source: Qt.resolvedUrl("Section.qml"), props: { page: Enums.LastActivePage.Terminal, model: second } },
            ]
        }

        function makeList(sections) {
            const component = device.component("qrc:/main/Qml/Components/ExpandedList.qml")
            compare(component.status, Component.Ready, component.errorString())
            const list = createTemporaryObject(component, root, { width: 400, height: 500, model: sections })
            verify(list)
            tryVerify(() => list.itemAtIndex(1) !== null)
            return list
        }

        function titleBar(delegate) {
            return Tree.find(delegate, item => item.srcImgUp !== undefined)
        }

        function test_sectionsOpenAsTheirModelsSay() {
            const list = makeList(entries(model("a", true), model("b", false)))
            const open = list.itemAtIndex(0)
            const closed = list.itemAtIndex(1)
            tryCompare(open, "height", cell + 120)
            compare(closed.height, cell)
            // Sections that fit the list are as wide as it; once they run out
            // of sight, they leave the scroll indicator its room.
            tryCompare(list, "contentHeight", 2 * cell + 120)
            wait(0)
            compare(list.indicatorRoom, 0)
            compare(open.width, 400)
            list.height = cell + 60
            tryCompare(open, "width", 400 - list.gutterWidth)
            verify(list.gutterWidth > 0)
            list.height = 500
            tryCompare(open, "width", 400)
            compare(titleBar(open).expanded, true)
            compare(titleBar(closed).expanded, false)
            compare(String(Tree.image(open, "up.svg").source), "qrc:/assets/up.svg")
            compare(String(Tree.image(closed, "down.svg").source), "qrc:/assets/down.svg")
            verify(closed.clip, "the closed section's page is clipped away")
            compare(recorder.entries, [])
        }

        function test_titleBarLayout() {
            const list = makeList(entries(model("a", false), model("b", false)))
            const bar = titleBar(list.itemAtIndex(0))
            compare(bar.width, 400 - list.indicatorRoom)
            compare(bar.height, cell)
            verify(Qt.colorEqual(bar.color, style.color.general.tertiary))
            const arrow = Tree.image(bar, "down.svg")
            compare(arrow.height, cell * 0.7)
            compare(arrow.width, arrow.height)
            compare(arrow.x + arrow.width, bar.width)
            const heading = Tree.find(bar, item => item.text === "Antenna")
            compare(heading.x, arrow.width)
            compare(heading.x + heading.width, arrow.x - 2)
            compare(heading.y, 2)
            compare(heading.height, cell - 4)
            verify(Qt.colorEqual(heading.color, "white"), String(heading.color))
            compare(heading.font.bold, true)
        }

        function test_clickOnTheTitleTogglesTheSection() {
            toolbar.lastActivePage = Enums.LastActivePage.Terminal
            device.connectDevice()
            const first = model("a", false)
            const list = makeList(entries(first, model("b", false)))
            const delegate = list.itemAtIndex(0)
            mouseClick(titleBar(delegate), 20, cell / 2)
            compare(first.expanded, true)
            compare(recorder.entries, ["a.expanded=true", "a.update"])
            tryCompare(delegate, "height", cell + 120)
            tryCompare(list.itemAtIndex(1), "y", cell + 120)
            mouseClick(titleBar(delegate), 20, cell / 2)
            compare(first.expanded, false)
            compare(recorder.entries, ["a.expanded=true", "a.update", "a.expanded=false", "a.idle"])
            tryCompare(delegate, "height", cell)
        }

        function test_openingAnimatesTheHeight() {
            const list = makeList(entries(model("a", false), model("b", false)))
            const delegate = list.itemAtIndex(0)
            mouseClick(titleBar(delegate), 20, cell / 2)
            verify(delegate.height < cell + 120, "not at once")
            tryCompare(delegate, "height", cell + 120)
        }

        function test_disconnectIdlesOpenAndClosedSections() {
            device.connectDevice()
            makeList(entries(model("a", true), model("b", false)))
            compare(recorder.entries, ["a.update"])
            device.disconnectDevice()
            compare(recorder.entries.slice(1).sort(), ["a.idle", "b.idle"])
        }

        function test_droppedSectionsAreIdledAndReopenAsStored() {
            device.connectDevice()
            const first = model("a", true)
            const second = model("b", false)
            const list = makeList(entries(first, second))
            compare(recorder.entries, ["a.update"])
            list.model = []
            compare(recorder.entries, ["a.update", "a.idle"])
            list.model = entries(first, second)
            tryVerify(() => list.itemAtIndex(1) !== null)
            compare(recorder.entries, ["a.update", "a.idle", "a.update"])
            tryCompare(list.itemAtIndex(0), "height", cell + 120)
        }
    }
}
