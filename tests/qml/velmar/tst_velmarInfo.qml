import QtQuick
import QtTest
import "../shared/Tree.js" as Tree

// The Velmar receiver information of the connect page: its rows and their
// value columns, the option list, and a height that follows the options.
Item {
    id: root

    readonly property var standIn: mainModel

    width: 500
    height: 700

    FakeMain {
        id: device

        realModel: root.standIn
    }

    TestCase {
        name: "VelmarInfo"
        when: windowShown

        readonly property real cell: root.standIn.collection.style.size.height.cell

        function make() {
            device.info.options.clear()
            const component = device.component("qrc:/main/Qml/Velmar/ReceiverInfo.qml")
            compare(component.status, Component.Ready, component.errorString())
            const info = createTemporaryObject(component, root, { model: device.info, width: 400 })
            verify(info)
            return info
        }

        function rows(info) {
            return Tree.all(info, i => i.param !== undefined && i.widthValue !== undefined && i.visible)
        }

        function test_theRowsShowTheModelWithTheirValueColumns() {
            const info = make()
            const shown = rows(info)
            compare(shown.map(r => r.param.value), ["SIM-V-03158", "USB", "VR-SIM", "1.9.3", "2.4.1", "2021.07", "Linux 5.10"])
            compare(shown.map(r => r.widthValue / r.width), [0.7, 0.7, 0.7, 0.3, 0.3, 0.3, 0.7])
            for (let i = 0; i < shown.length; ++i) {
                compare(shown[i].y, i * cell)
                compare(shown[i].width, 400)
                verify(Tree.text(shown[i], shown[i].param.name), "the name is shown")
            }
            verify(Tree.text(info, "Options"))
        }

        function test_theHeightFollowsTheOptions() {
            const info = make()
            // Seven rows and the one-cell subtitle, options or not.
            compare(info.height, 8 * cell)
            const subtitle = Tree.text(info, "Options")
            compare(subtitle.height, cell)
            compare(subtitle.y, 7 * cell)
            device.info.options.append({ name: "RTK", value: "Rover and base" })
            device.info.options.append({ name: "", value: "" })
            device.info.options.append({ name: "Memory", value: "a value much too long to fit the thirty per cent of the row" })
            tryCompare(info, "height", 11 * cell)
            const options = rows(info).slice(7)
            compare(options.length, 3)
            compare(options.map(r => r.param.name), ["RTK", "", "Memory"])
            // An empty option keeps its row; every option keeps the 30 % column.
            compare(options[1].height, cell)
            for (const option of options)
                compare(option.widthValue / option.width, 0.3)
            device.info.options.remove(0)
            tryCompare(info, "height", 10 * cell)
        }

        function test_aLongValueWrapsAndIsElided() {
            const info = make()
            device.info.options.append({ name: "Memory", value: "a value much too long to fit the thirty per cent of the row" })
            const longText = "a value much too long to fit the thirty per cent of the row"
            tryVerify(() => Tree.find(info, i => i.text === longText))
            const value = Tree.find(info, i => i.text === longText)
            compare(value.maximumLineCount, 2)
            compare(value.elide, Text.ElideRight)
            tryVerify(() => value.truncated && value.lineCount === 2)
        }
    }
}
