import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// Both terminals draw what a device sends and what the operator types in the
// bundled monospaced face, whatever faces the machine has: NMEA fields and a
// device's column output line up.
Item {
    id: root

    width: 1000
    height: 600

    readonly property var standIn: mainModel
    readonly property Item contentItem: holder

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    Item {
        id: holder

        anchors.fill: parent
    }

    TestCase {
        name: "TerminalFont"
        when: windowShown

        readonly property string terminal: "qrc:/main/Qml/Terminal.qml"

        function test_columnsLineUp_data() {
            const page = { "page": Enums.LastActivePage.Terminal }
            return [
                { tag: "terminal page, Sino line", url: terminal, family: "sino", props: page },
                { tag: "terminal page, Javad line", url: terminal, family: "javad", props: page },
                { tag: "terminal page, Velmar line", url: terminal, family: "velmar", props: page },
                { tag: "terminal page, modem line", url: terminal, family: "velmarModem", props: page },
                { tag: "terminal mode", url: "qrc:/main/Qml/TerminalMode.qml", family: "velmar", props: {} },
            ]
        }

        // The distance from character `from` of a text item to `count` characters on.
        function advance(item, from, count) {
            return item.positionToRectangle(from + count).x - item.positionToRectangle(from).x
        }

        function test_columnsLineUp(data) {
            device.reset(data.family)
            const component = device.component(data.url)
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, holder, data.props)
            verify(page)
            tryVerify(() => Tree.find(page, i => i.objectName === "command") !== null)
            const area = Tree.find(page, i => i.objectName === "textTerminal")
            const field = Tree.find(page, i => i.objectName === "command")
            // Narrow and wide letters, digits and marks, one under the other.
            const narrow = "il.,1|:;I"
            const wide = "WM@%mw08_"
            const n = narrow.length
            const received = narrow + "\n" + wide + "\n"
            device.mainModel.responsedRawData(received)
            tryCompare(area, "text", received)
            verify(advance(area, 0, n) > 0)
            compare(advance(area, n + 1, n), advance(area, 0, n), "the output's columns")
            field.text = narrow + wide
            compare(advance(field, n, n), advance(field, 0, n), "the command's columns")
            // The bundled face: a family the machine lacks would be drawn in
            // its proportional default, and the columns above would differ.
            for (const item of [area, field])
                compare(item.font.family, "Liberation Mono", item.objectName)
        }
    }
}
