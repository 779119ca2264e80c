import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The receiver-parameters page: three framed panels side by side, shown
// while its toolbar page is the current one.
Item {
    id: root

    width: 1220
    height: 800

    Component {
        id: pageComponent

        Loader {
            anchors.fill: parent
            source: "qrc:/main/Qml/Velmar/ReceiverParams.qml"
        }
    }

    TestCase {
        name: "VelmarPage"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property var margin: mainModel.collection.style.size.margin
        property real betweenGroups

        function initTestCase() {
            betweenGroups = margin.betweenGroups
        }

        function cleanup() {
            margin.betweenGroups = betweenGroups
        }

        function makePage() {
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const loader = createTemporaryObject(pageComponent, root)
            tryCompare(loader, "status", Loader.Ready)
            return loader.item
        }

        function panel(page, title) {
            return Tree.find(page, item => item.name === title && item.source !== undefined)
        }

        function test_panelsShareTheWidth() {
            margin.betweenGroups = 10
            const page = makePage()
            compare(page.width, 1200)
            const panels = ["Measurements", "Ports", "Parameters"].map(title => panel(page, title))
            panels.forEach(p => verify(p))
            compare(panels.map(p => p.width), [400, 400, 380])
            compare(panels.map(p => p.x), [0, 410, 820])
            panels.forEach(p => {
                compare(p.y, margin.def)
                compare(p.height, page.height - 2 * margin.def)
            })
        }

        function test_panelsLoadTheirDocumentsWithTheVelmarModels() {
            const page = makePage()
            const velmar = mainModel.collection.receiver.velmar
            const props = ["Measurements", "Ports", "Parameters"].map(title => panel(page, title).props)
            compare(props.map(p => p.page), [Enums.LastActivePage.ReceiverParams, Enums.LastActivePage.ReceiverParams,
                                             Enums.LastActivePage.ReceiverParams])
            verify(props[0].model === velmar.meas)
            verify(props[1].model === velmar.ports)
            verify(props[2].model === velmar.params)
            tryVerify(() => Tree.find(page, item => item.pos === velmar.meas.position) !== null, 2000, "the measurements")
            tryVerify(() => Tree.find(page, item => item.widthPeriod !== undefined && item.model === velmar.ports) !== null,
                      2000, "the ports")
            tryVerify(() => Tree.text(page, "Antenna") !== null, 2000, "the sections")
        }

        function test_shownOnlyOnItsToolbarPage() {
            const page = makePage()
            verify(page.visible)
            toolbar.lastActivePage = Enums.LastActivePage.Terminal
            verify(!page.visible)
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            verify(page.visible)
        }
    }
}
