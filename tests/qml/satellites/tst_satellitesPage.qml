import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The satellites page: which family's model and table it takes, where its
// two panels stand, and when it drives the model.
Item {
    id: root

    width: 1200
    height: 700

    readonly property var standIn: mainModel

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    Item {
        id: holder

        width: 1000
        height: 600
    }

    TestCase {
        name: "SatellitesPage"
        when: windowShown

        function init() {
            device.family = ""
            device.betweenGroups = 10
            device.toolbar.lastActivePage = Enums.LastActivePage.Satellites
            device.toolbar.previousPage = -1
            device.clear()
            for (const model of [device.velmar, device.javad, device.sino])
                model.calls = []
        }

        function makePage() {
            const page = createTemporaryObject(device.component("qrc:/main/Qml/Satellites.qml"), holder)
            verify(page)
            return page
        }

        function test_theFamilyChoosesModelAndTable_data() {
            return [
                { tag: "Velmar", family: "velmar", table: "qrc:/main/Qml/Velmar/Satellites/List.qml", asked: ["isVelmar"] },
                { tag: "Javad", family: "javad", table: "qrc:/main/Qml/Javad/Satellites/List.qml", asked: ["isVelmar", "isJavad"] },
                { tag: "Sino", family: "sino", table: "qrc:/main/Qml/Sino/Satellites/List.qml", asked: ["isVelmar", "isJavad", "isSino"] },
                { tag: "none", family: "", table: "undefined", asked: ["isVelmar", "isJavad", "isSino"] },
            ]
        }

        function test_theFamilyChoosesModelAndTable(data) {
            device.family = data.family
            // A family's table that is not part of the program yet loads nothing.
            const table = Qt.createComponent(data.table)
            if (table.status !== Component.Ready)
                ignoreWarning(new RegExp(".*Satellites/List.qml: No such file or directory|.*undefined: No such file or directory"))
            const page = makePage()
            const expected = data.family === "" ? undefined : device[data.family]
            compare(page.modelSatellites, expected)
            const loader = Tree.find(page, i => i.objectName === "satellitesListLoader")
            verify(String(loader.source).endsWith(data.table), String(loader.source))
            const map = Tree.find(page, i => i.modelSystems !== undefined)
            compare(map.model, expected)
            compare(map.modelSystems, device.systems)
            // The model is chosen by asking the family questions in this order.
            compare(device.calls.slice(0, data.asked.length), data.asked)
        }

        function test_theModelIsDrivenWhileThePageIsShown() {
            device.family = "velmar"
            const page = makePage()
            compare(device.velmar.calls, ["update"], "shown and connected when made: one update")
            device.toolbar.previousPage = Enums.LastActivePage.Satellites
            device.toolbar.lastActivePage = Enums.LastActivePage.Terminal
            verify(!page.visible)
            compare(device.velmar.calls, ["update", "idle"])
            device.toolbar.lastActivePage = Enums.LastActivePage.Satellites
            verify(page.visible)
            compare(device.velmar.calls, ["update", "idle", "update"])
            compare(device.javad.calls, [])
        }

        function test_withoutAFamilyNothingIsDriven() {
            const page = makePage()
            device.toolbar.lastActivePage = Enums.LastActivePage.Terminal
            device.toolbar.lastActivePage = Enums.LastActivePage.Satellites
            for (const model of [device.velmar, device.javad, device.sino])
                compare(model.calls, [])
            verify(Tree.find(page, i => i.modelSystems !== undefined), "the sky plot is there all the same")
        }

        function test_thePanelsShareTheWidth() {
            device.family = "javad"
            const page = makePage()
            const boxes = Tree.all(page, i => i.background !== undefined && i.contentItem !== undefined
                                            && i.parent === page)
            compare(boxes.length, 2)
            const [list, plot] = boxes[0].x < boxes[1].x ? boxes : [boxes[1], boxes[0]]
            compare(list.x, 1)
            compare(list.width, 495)
            compare(plot.x, 506)
            compare(plot.x + plot.width, 999)
            compare(list.y, 2)
            compare(list.height, 596)
            compare(plot.height, 596)
            device.betweenGroups = 20
            compare(list.width, 490)
            compare(plot.x, 511)
        }
    }
}
