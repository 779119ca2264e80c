pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import "qrc:/main/Qml/Satellites" as Satellites
import "../shared/Tree.js" as Tree

// The frame of the families' tables: cells, sections, the top row kept while
// rows come and go, and the scrolling calls.
Item {
    id: root

    width: 600
    height: 400

    FakeSatellites { id: fake }

    Item {
        id: holder

        width: 440
        height: 248
    }

    Component {
        id: listComponent

        Satellites.List {
            id: list

            listDelegate: Component {
                Rectangle {
                    required property string satID
                    required property int index
                    objectName: "row" + index
                    width: list.widthList
                    height: list.heightCell
                    border.width: 1
                    Text { text: parent.satID }
                }
            }
            listSectionDelegate: Component {
                Rectangle {
                    required property string section
                    objectName: "header:" + section
                    width: list.widthList
                    height: list.heightCell
                    color: "lightblue"
                }
            }
        }
    }

    TestCase {
        name: "SatellitesList"
        when: windowShown

        property var list: null

        // Rows of three systems: GPS 0-11, GLONASS 12-23, Galileo 24-35.
        function fill() {
            fake.clear()
            for (const [system, base] of [["GPS", 1], ["GLONASS", 65], ["Galileo", 1]])
                for (let i = 0; i < 12; ++i)
                    fake.append(fake.satellite({ systemText: system, satID: String(base + i) }))
        }

        function init() {
            fill()
            fake.calls = []
            fake.columns = 11
            holder.width = 440
            list = createTemporaryObject(listComponent, holder, { model: fake })
            fake.list = list
            waitForRendering(list)
        }

        function topIndex() {
            return list.indexAt(list.contentX, list.contentY)
        }

        function test_cellsDivideTheWidthByTheModelsColumns() {
            compare(list.y, 8)
            compare(list.height, 240)
            // More rows than are in sight: the rows leave the indicator its gutter.
            const gutter = Tree.find(list, i => i.gutter !== undefined).gutter
            verify(gutter > 0, "the indicator shows")
            compare(list.widthList, 440 - gutter)
            compare(list.widthCell, (440 - gutter) / 11)
            compare(list.heightCell, 40)
            holder.width = 330
            fuzzyCompare(list.widthCell, (330 - gutter) / 11, 1e-9)
            fake.columns = 9
            fuzzyCompare(list.widthCell, (330 - gutter) / 9, 1e-9)
            verify(list.clip)
        }

        // The columns are measured by the systems the rows show: a row's
        // values changing, as they do at every epoch, or a row of a system
        // already shown coming or going measures nothing again; a row of
        // another system does.
        function test_onlyAnotherSystemMeasuresTheColumnsAgain() {
            const measured = list.columns.leastForms
            const changes = [() => { for (let i = 0; i < 12; ++i) fake.setProperty(i, "elevation", 10 + i) },
                             () => fake.setProperty(3, "satID", "99"),
                             () => fake.append(fake.satellite({ systemText: "GPS", satID: "30" })),
                             () => fake.remove(0)]
            for (const change of changes) {
                change()
                waitForRendering(list)
                verify(list.columns.leastForms === measured, "measured again")
            }
            fake.append(fake.satellite({ systemText: "BeiDou", satID: "7" }))
            waitForRendering(list)
            verify(list.columns.leastForms !== measured, "another system is measured")
        }

        function test_rowsAreInSectionsBySystem() {
            const headers = Tree.all(list.contentItem, i => i.objectName.startsWith("header:") && i.visible)
            compare(headers.map(h => h.objectName), ["header:GPS"])
            list.positionViewAtIndex(12, ListView.Beginning)
            waitForRendering(list)
            verify(Tree.find(list.contentItem, i => i.objectName === "header:GLONASS"))
        }

        function test_beforeAnyScrollingACountChangeMovesNothing() {
            compare(list.indexAtPos, -1)
            fake.append(fake.satellite({ systemText: "Galileo", satID: "99" }))
            fake.remove(1)
            // The list opens on its first header, which is no row: it stays there.
            compare(list.contentY, list.originY)
            compare(list.indexAtPos, -1)
        }

        function test_theRowIndexAtTheTopStaysWhenRowsComeAndGo() {
            list.positionViewAtIndex(10, ListView.Beginning)
            list.movementEnded() // the operator left it there
            compare(list.indexAtPos, 10)
            fake.remove(0, 3)
            compare(topIndex(), 10)
            compare(list.indexAtPos, 10)
            fake.insert(0, fake.satellite({ satID: "0" }))
            compare(topIndex(), 10)
            fake.append(fake.satellite({ systemText: "Galileo", satID: "99" }))
            compare(topIndex(), 10)
            compare(list.indexAtPos, 10)
        }

        function test_aHeaderAtTheTopRemembersTheRowUnderIt() {
            const header = Tree.find(list.contentItem, i => i.objectName === "header:GPS")
            list.positionViewAtIndex(12, ListView.Beginning)
            waitForRendering(list)
            const glonass = Tree.find(list.contentItem, i => i.objectName === "header:GLONASS")
            list.contentY = glonass.y
            list.movementEnded()
            compare(list.indexAtPos, 12)
            compare(fake.calls, ["stop@12"])
        }

        function test_oneDragIsOneStartAndOneStop() {
            mouseDrag(list, 100, 200, 0, -150)
            tryVerify(() => !list.moving, 5000)
            compare(fake.calls.length, 2)
            compare(fake.calls[0], "start")
            // The top row is remembered before the model is told.
            compare(fake.calls[1], "stop@" + list.indexAtPos)
            verify(list.indexAtPos > 0)
            compare(list.indexAtPos, topIndex())
        }
    }
}
