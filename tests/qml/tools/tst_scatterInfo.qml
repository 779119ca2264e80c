import QtQuick
import QtTest
import "../shared/Tree.js" as Tree
import "qrc:/main/Qml/Components/Least.js" as Least

// The information panel of a picked point: five lines of name and value, each
// as tall as its longer text, stacked without gaps.
Item {
    id: root

    width: 600
    height: 600

    QtObject {
        id: info

        property bool selection: false
        property string lat: "59°56'19.07160\" N"
        property string lon: "30°18'50.86836\" E"
        property string hgt: "8.250"
        property string sol: "RTK fixed"
        property string time: "2024-05-01 10:00:01"
    }

    TestCase {
        name: "ScatterInfo"
        when: windowShown

        property var panel: null

        function init() {
            info.lat = "59°56'19.07160\" N"
            info.sol = "RTK fixed"
            const component = Qt.createComponent("qrc:/main/Qml/Tools/ScatterPlot/Info.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryQmlObject("import QtQuick; Item { width: 300; height: 400 }", root)
            panel = component.createObject(holder, { model: info })
            verify(panel)
        }

        function lines() {
            return Tree.all(panel, i => i.name !== undefined && i.value !== undefined && i !== panel)
        }

        function test_fiveLinesInOrder() {
            const shown = lines()
            compare(shown.map(l => l.name), ["Latitude", "Longitude", "Height, m", "Solution", "Time (UTC)"])
            compare(shown.map(l => l.value), [info.lat, info.lon, info.hgt, info.sol, info.time])
            compare(panel.width, 300)
            for (let i = 1; i < shown.length; ++i)
                compare(shown[i].y, shown[i - 1].y + shown[i - 1].height)
            compare(panel.height, shown[4].y + shown[4].height)
            // Names grey and bold on the left, values the same on the right, half the width each.
            const name = Tree.text(panel, "Latitude")
            const value = Tree.text(panel, info.lat)
            compare(name.width, 150)
            compare(value.width, 150)
            compare(name.horizontalAlignment, Text.AlignLeft)
            compare(value.horizontalAlignment, Text.AlignRight)
            compare(value.mapToItem(panel, value.width, 0).x, 300)
            compare(String(name.color), String(Qt.color("grey")))
            compare(String(value.color), String(name.color))
            verify(name.font.bold && value.font.bold)
        }

        function test_aLongValueWrapsAndPushesTheRestDown() {
            const shown = lines()
            const oneLine = shown[0].height
            const lonBefore = shown[1].y
            info.lat = "a value much longer than half of the panel, in words that wrap over several lines"
            verify(shown[0].height >= 2 * oneLine - 1)
            compare(shown[1].y, lonBefore + shown[0].height - oneLine)
            compare(panel.height, shown[4].y + shown[4].height)
            // Nothing cut: every line of it is shown.
            const value = Tree.text(panel, info.lat)
            verify(!value.truncated)
        }

        // Where the panel is narrower than twice its widest text, the halves
        // give way: each name and value keeps the room its words need, beside
        // the other, and the panel asks what the wider line needs side by side.
        function test_atItsLeastWidthEachTextKeepsItsRoom() {
            info.sol = "RTK fixed with a long solution name"
            const holder = panel.parent
            const least = Least.of(panel)
            const needs = lines().map(line => Least.of(Tree.text(line, line.name)) + Least.of(Tree.text(line, line.value)))
            compare(least, Math.max(...needs))
            holder.width = least
            for (const line of lines()) {
                const name = Tree.text(line, line.name), value = Tree.text(line, line.value)
                verify(name.width >= Least.of(name) - 1e-6, line.name)
                verify(value.width >= Least.of(value) - 1e-6, line.name)
                verify(name.x + name.width <= value.x + 1e-6, line.name)
                verify(!name.truncated && !value.truncated, line.name)
            }
            // Wide again, the halves come back.
            holder.width = 600
            compare(Tree.text(panel, "Latitude").width, 300)
        }

        function test_anEmptyValueLeavesItsNameAlone() {
            info.sol = ""
            const solution = lines()[3]
            verify(Tree.text(solution, "Solution"))
            compare(Tree.texts(solution), ["Solution"])
            verify(solution.height > 0)
        }

        function test_followsTheModelWhileHidden() {
            panel.visible = false
            info.sol = "RTK float"
            compare(lines()[3].value, "RTK float")
        }
    }
}
