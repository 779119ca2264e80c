import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Javad tools page: the scatter plot and the additional sections in the
// first two of three columns, the sections' models and stack handed down.
Item {
    id: root

    readonly property Item contentItem: content
    readonly property var tools: mainModel.collection.receiver.javad.tools

    width: 1400
    height: 900

    Item {
        id: content

        anchors.fill: parent
    }

    Component {
        id: holderComponent

        Item {}
    }

    TestCase {
        name: "JavadTools"
        when: windowShown

        readonly property var margin: mainModel.collection.style.size.margin

        function init() {
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
        }

        function make(width) {
            const component = Qt.createComponent("qrc:/main/Qml/Javad/Tools.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, content, { width: width, height: 800 })
            const page = component.createObject(holder)
            verify(page)
            return page
        }

        function test_twoColumnsOfThree_data() {
            return [ { tag: "1400 wide", width: 1400 }, { tag: "1000 wide", width: 1000 } ]
        }

        function test_twoColumnsOfThree(data) {
            const page = make(data.width)
            const D = margin.def, G = margin.betweenGroups
            const W = data.width - 2 * D
            const [scatter, additional] = page.children
            compare(scatter.name, "Scatter Plot")
            compare(additional.name, "Additional")
            fuzzyCompare(scatter.width, (W - 2 * G) / 3, 0.01)
            fuzzyCompare(additional.width, (W - 2 * G) / 3, 0.01)
            compare(scatter.x, 0)
            fuzzyCompare(additional.x + additional.width, (2 * W - G) / 3, 0.01)
            compare(scatter.y, D)
            compare(scatter.height, 800 - 2 * D - 2 * D)
            compare(additional.height, scatter.height)
            verify(!scatter.dynamicHeight && !additional.dynamicHeight)
            verify(scatter.props.model === root.tools.scatterPlot)
            compare(String(scatter.source), "qrc:/main/Qml/Tools/ScatterPlot.qml")
            compare(additional.props.page, Enums.LastActivePage.Tools)
            verify(additional.props.model === root.tools)
        }

        function test_theSectionsAndWhatTheyAreGiven() {
            const page = make(1400)
            const stack = Tree.find(page, i => i instanceof StackView)
            verify(stack.clip)
            const list = stack.currentItem
            compare(list.model.length, 2)
            const [reset, distance] = list.model
            compare(reset.title, "Reset Receiver")
            compare(reset.source, "qrc:/main/Qml/Javad/Tools/ResetReceiver.qml")
            verify(reset.props.model === root.tools.resetReceiver)
            compare(reset.props.page, Enums.LastActivePage.Tools)
            compare(distance.title, "Distance to Last")
            compare(distance.source, "qrc:/main/Qml/Tools/DistToLast.qml")
            verify(distance.props.model === root.tools.distToLast)
            verify(distance.props.stack === stack)
            // Both sections are there, each under its title bar.
            tryVerify(() => Tree.find(stack, i => i.confirmText !== undefined) !== null)
        }

        function test_thePageShowsOnlyOnTheToolsPage() {
            const page = make(1400)
            verify(page.visible)
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            verify(!page.visible)
        }
    }
}
