import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The file being written: three equal columns, whatever name the receiver
// gives the file. A name too long for its column is cut short after two
// lines; it never widens its column.
Item {
    id: root

    width: 700
    height: 300

    ListModel {
        id: current
    }

    Component {
        id: holderComponent

        Item {
            width: 600
            height: 200
        }
    }

    TestCase {
        name: "VelmarCurrentFile"
        when: windowShown

        function make(name) {
            current.clear()
            current.append({ name: name, createTime: "2026-12-17 08:02:11", size: "2.4 MB" })
            const component = Qt.createComponent("qrc:/main/Qml/Velmar/Files/Current/List.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, root)
            const list = component.createObject(holder, { model: current })
            verify(list)
            tryVerify(() => list.itemAtIndex(0) !== null)
            waitForRendering(list)
            return list
        }

        function cellsOf(item) {
            return Tree.all(item, i => i.fontShift !== undefined)
        }

        function test_aNameKeepsItsThird_data() {
            return [
                { tag: "a usual name", name: "VR_20261217_0802.vmr", cut: false },
                { tag: "a name without a space", name: "VR_" + "0123456789".repeat(12) + ".vmr", cut: true },
                { tag: "a name of many words", name: Array(40).fill("part").join(" ") + ".vmr", cut: true },
            ]
        }

        function test_aNameKeepsItsThird(data) {
            const list = make(data.name)
            const third = (600 - 8) / 3
            compare(list.width, 600)
            verify(!list.sideways, "the table never scrolls sideways for a name")
            const heads = cellsOf(list.headerItem)
            const cells = cellsOf(list.itemAtIndex(0))
            compare(cells.length, 3)
            for (let c = 0; c < 3; ++c) {
                fuzzyCompare(heads[c].width, third, 0.01)
                fuzzyCompare(cells[c].width, third, 0.01)
                compare(cells[c].x, heads[c].x)
            }
            compare(cells[0].text, data.name)
            compare(cells[0].truncated, data.cut)
            verify(cells[0].lineCount <= 2)
        }
    }
}
