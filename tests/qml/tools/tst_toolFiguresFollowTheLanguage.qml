import QtQuick
import QtQuick.Controls
import QtTest
import "../components2" as Fakes
import "../shared/Tree.js" as Tree

// The figures the position tools write themselves follow the interface
// language: the scatter plot's spreads and axis labels and the distances read
// with a decimal point in English and a decimal comma in Russian, and a
// change of language while they are shown writes them anew.
Item {
    id: root

    width: 800
    height: 900

    readonly property var programModel: mainModel

    Fakes.Journal {
        id: recorder
    }

    Fakes.FakeDevice {
        id: device

        realModel: root.programModel
    }

    Component {
        id: scatterComponent

        FakeScatterPlot {
            journal: recorder
        }
    }

    Component {
        id: distComponent

        FakeDistToLast {
            journal: recorder
        }
    }

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: Item {
            id: page
        }
    }

    TestCase {
        id: test

        name: "ToolFiguresFollowTheLanguage"
        when: windowShown

        readonly property var language: root.programModel.collection.language
        property var made: []

        function cleanup() {
            made.forEach(m => m.destroy())
            made = []
            wait(0)
            language.selectLanguage(0)
        }

        function create(url, props) {
            const component = device.component(url)
            compare(component.status, Component.Ready, component.errorString())
            const item = component.createObject(page, props)
            verify(item)
            made.push(item)
            return item
        }

        // The second line of an axis title: the spread and its unit.
        function figureOf(title) {
            return title.split("\n")[1].split(" ")[0]
        }

        // The labels the charts show: figures with eight or so decimals.
        function axisLabels(item) {
            return Tree.all(item, i => i instanceof Text && i.visible && /^-?\d+[.,]\d+$/.test(i.text)).map(i => i.text)
        }

        function languages_data() {
            return [
                { tag: "English, then Russian", first: 0, firstMark: ".", then: 1, thenMark: "," },
                { tag: "Russian, then English", first: 1, firstMark: ",", then: 0, thenMark: "." },
            ]
        }

        function test_scatterPlotSpreadsAndLabels_data() {
            return languages_data()
        }

        function test_scatterPlotSpreadsAndLabels(data) {
            language.selectLanguage(data.first)
            const model = createTemporaryObject(scatterComponent, root)
            model.plane.xAxis.min = 10
            model.plane.xAxis.max = 10.00001
            model.plane.yAxis.min = 0
            model.plane.yAxis.max = 0.00002
            model.height.yAxis.min = 8.25
            model.height.yAxis.max = 13.245
            const tool = create("qrc:/main/Qml/Tools/ScatterPlot.qml", { model: model, width: 800, height: 900 })
            const views = Tree.all(tool, i => i.axisX !== undefined && i.addSeries !== undefined)
            compare(views.length, 2)
            const plane = views[0], height = views[1]

            const expect = mark => {
                compare(figureOf(plane.axisX.titleText), "1" + mark + "110")
                compare(figureOf(plane.axisY.titleText), "2" + mark + "220")
                compare(figureOf(height.axisY.titleText), "4" + mark + "995")
                // Both plane axes and the height axis show labels at their ends.
                tryVerify(() => axisLabels(tool).length >= 6, 5000, "the charts label their axes")
                const labels = axisLabels(tool)
                const other = mark === "." ? "," : "."
                verify(labels.every(l => l.includes(mark) && !l.includes(other)), labels.join(" "))
                verify(labels.includes("10" + mark + "00001000"), labels.join(" "))
            }
            expect(data.firstMark)
            language.selectLanguage(data.then)
            expect(data.thenMark)
        }

        function test_distancesWithTheirFourDecimals_data() {
            return languages_data()
        }

        function test_distancesWithTheirFourDecimals(data) {
            language.selectLanguage(data.first)
            const model = createTemporaryObject(distComponent, root)
            create("qrc:/main/Qml/Tools/DistToLast.qml", { page: 0, model: model, stack: stack, width: 600 })
            model.process.active = true
            model.process.dist2d = 12.345678
            model.process.dist3d = -0.5

            const expect = mark => {
                verify(Tree.byText(page, "12" + mark + "3457"), Tree.texts(page).join(" | "))
                verify(Tree.byText(page, "-0" + mark + "5000"), Tree.texts(page).join(" | "))
            }
            expect(data.firstMark)
            language.selectLanguage(data.then)
            expect(data.thenMark)
        }
    }
}
