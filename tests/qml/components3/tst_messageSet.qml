import QtQuick
import QtQuick.Controls
import QtTest
import "../shared/Tree.js" as Tree

// The message-set row and its list page, over a model that records its calls.
Item {
    id: root

    width: 800
    height: 600

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: Item {
            id: page
        }
    }

    FakeMessageSet {
        id: messages
    }

    TestCase {
        name: "MessageSet"
        when: windowShown

        readonly property var style: mainModel.collection.style

        function init() {
            messages.limit = 0
            messages.fill([
                ["GGA", "Fix data", "NMEA"],
                ["RMC", "Recommended minimum", "NMEA"],
                ["PVT", "Position and velocity", "Binary"],
                ["ZDA", "Time and date", "NMEA"],
            ])
            messages.calls = []
        }

        function cleanup() {
            // A running transition keeps the stack from taking clicks.
            tryCompare(stack, "busy", false)
            while (stack.depth > 1)
                stack.pop(null, StackView.Immediate)
            mainModel.collection.language.selectLanguage(0)
        }

        function make(url, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, page, props)
            verify(object, url)
            return object
        }

        function makeRow() {
            return make("MessageSet.qml", { model: messages, stack: stack, width: 600 })
        }

        function makeList() {
            const list = make("MessageSet/Page.qml", { model: messages, width: 700, height: 500 })
            waitForRendering(list)
            return list
        }

        function cellOf(row) {
            return row.children.find(child => child.textBold !== undefined)
        }

        // Section bands and message rows of the list, top to bottom.
        function bands(list) {
            return list.contentItem.children
                .filter(item => item.section !== undefined && item.visible)
                .sort((a, b) => a.y - b.y)
                .map(item => String(item.section))
        }

        function rowOf(list, name) {
            return list.contentItem.children.find(item => item.name === name && item.selected !== undefined)
        }

        function switchOf(row) {
            return row.children.find(child => child.checked !== undefined)
        }

        // A list page in a panel narrower than its rows need (a third of a
        // small window) keeps every name and description whole: the rows keep
        // their least width and the list scrolls sideways, its signs beside
        // the rows, not over them. A wide enough panel keeps the columns'
        // shares.
        function test_namesAndDescriptionsStayWholeInANarrowPanel_data() {
            const cases = []
            for (const width of [236, 320, 700])
                for (const language of [0, 1])
                    cases.push({ tag: width + " px, language " + language, width: width, language: language })
            return cases
        }

        function test_namesAndDescriptionsStayWholeInANarrowPanel(data) {
            // Made narrower than its rows, the list knows the room of its
            // sign of scrolling as it is made: no loop finds it out.
            failOnWarning(/Binding loop/)
            mainModel.collection.language.selectLanguage(data.language)
            messages.fill([
                ["RTCM1005", "Reference station position", "Station"],
                ["RTCM1006", "Координаты базовой станции и высота антенны", "Station"],
                ["RTCM1033", "Receiver and antenna descriptors", "Station"],
                ["RTCM1012", "Измерения ГЛОНАСС L1/L2", "Observations"],
            ])
            const holder = createTemporaryQmlObject("import QtQuick; Item {}", page)
            holder.width = data.width
            holder.height = 400
            const component = Qt.createComponent("qrc:/main/Qml/Components/MessageSet/Page.qml")
            const list = createTemporaryObject(component, holder, { model: messages, width: data.width, height: 400 })
            verify(list)
            waitForRendering(list)
            const texts = []
            for (const name of ["RTCM1005", "RTCM1006", "RTCM1033", "RTCM1012"]) {
                const row = rowOf(list, name)
                verify(row, name)
                for (const child of row.children)
                    if (child.truncated !== undefined)
                        texts.push(child)
            }
            compare(texts.length, 8)
            for (const text of texts)
                verify(!text.truncated, text.text + " is cut short in " + text.width)
            const sideways = list.contentWidth > list.width + 0.5
            if (data.width !== 320)
                compare(sideways, data.width < 320)
            // The list and its signs stay inside the panel.
            verify(list.x + list.width <= holder.width + 0.5)
            if (!sideways)
                fuzzyCompare(list.widthName, list.widthRow * 0.21, 0.01)
            compare(list.headerItem.width, rowOf(list, "RTCM1005").width)
        }

        function test_theRowShowsNoneInBoldRedUntilSomethingIsChosen() {
            const row = makeRow()
            const cell = cellOf(row)
            compare(cell.value, "< none >")
            verify(cell.textBold)
            compare(String(cell.textColor), "#ff0000")
            messages.select(0)
            messages.select(2)
            compare(cell.value, "GGA,PVT")
            verify(!cell.textBold)
            compare(String(cell.textColor), "#000000")
            messages.unselectAll()
            compare(cell.value, "< none >")
            verify(cell.textBold)
            compare(row.height, style.size.height.cell)
            compare(cell.width, 450)
            compare(cell.x + cell.width, 598)
            verify(Tree.byText(row, "Messages"))
        }

        function test_aSelectionGivenAsTextIsShownUnchanged() {
            const row = makeRow()
            messages.selectedItems = "GGA, RMC (1 Hz)"
            compare(cellOf(row).value, "GGA, RMC (1 Hz)")
        }

        function test_aClickOnTheCellOpensTheListPageTitledMessages() {
            const row = makeRow()
            mouseClick(Tree.byText(row, "Messages"))
            compare(stack.depth, 1, "the label does not react")
            mouseClick(cellOf(row))
            tryCompare(stack, "busy", false)
            compare(stack.depth, 2)
            compare(stack.currentItem.name, "Messages")
            compare(String(stack.currentItem.source), "qrc:/main/Qml/Components/MessageSet/Page.qml")
            compare(stack.currentItem.props.model, messages)
            tryVerify(() => Tree.byText(stack.currentItem, "Position and velocity"))
            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 1)
        }

        function test_aSectionBandOpensWheneverTheGroupChanges() {
            const list = makeList()
            compare(bands(list), ["NMEA", "Binary", "NMEA"])
            messages.fill([["A1", "", "A"], ["A2", "", "A"], ["B1", "", "B"]])
            waitForRendering(list)
            compare(bands(list), ["A", "B"])
        }

        function test_aModelWithoutRowsShowsTheHeaderAlone() {
            messages.fill([])
            const list = makeList()
            verify(list.headerItem)
            compare(list.headerItem.height, style.size.height.cell + 8)
            // As wide as the list: nothing is there to scroll, so no room
            // is kept for the scroll indicator.
            compare(list.indicatorRoom, 0)
            compare(list.headerItem.width, list.width)
            compare(bands(list), [])
            compare(list.count, 0)
        }

        function test_theSwitchOfARowCallsSelectWithTheRowsIndexEitherWay() {
            const list = makeList()
            const pvt = rowOf(list, "PVT")
            const toggle = switchOf(pvt)
            verify(!toggle.checked)
            mouseClick(toggle)
            compare(messages.calls, ["select 2"])
            verify(toggle.checked)
            mouseClick(toggle)
            compare(messages.calls, ["select 2", "select 2"])
            verify(!toggle.checked)
            mouseClick(Tree.byText(pvt, "Position and velocity"))
            mouseClick(Tree.byText(pvt, "PVT"))
            compare(messages.calls.length, 2, "only the switch reacts")
        }

        function test_aSwitchTheModelRefusesShowsTheModelsState() {
            messages.limit = 1
            const list = makeList()
            mouseClick(switchOf(rowOf(list, "GGA")))
            const refused = switchOf(rowOf(list, "ZDA"))
            mouseClick(refused)
            compare(messages.calls, ["select 0", "select 3"])
            verify(!refused.checked)
            messages.setProperty(3, "selected", true)
            verify(refused.checked, "still follows the model")
        }

        function test_theEraseButtonCallsUnselectAllAlsoWithNothingChosen() {
            const list = makeList()
            const header = list.headerItem
            let button = null
            const walk = item => {
                for (const child of item.children) {
                    if (child.srcUp !== undefined)
                        button = child
                    else
                        walk(child)
                }
            }
            walk(header)
            verify(button)
            compare(button.srcUp, "qrc:/assets/eraseU.svg")
            fuzzyCompare(button.height, header.height * 0.7, 0.01)
            fuzzyCompare(header.width - (button.mapToItem(header, 0, 0).x + button.width), (header.height - button.height) / 2, 0.5)
            mouseClick(button)
            compare(messages.calls, ["unselectAll"])
            messages.select(1)
            mouseClick(button)
            compare(messages.calls, ["unselectAll", "select 1", "unselectAll"])
            compare(messages.selectedItems.length, 0)
        }

        function test_theTextsFollowTheLanguage() {
            const row = makeRow()
            const list = makeList()
            mainModel.collection.language.selectLanguage(1)
            compare(cellOf(row).value, "< нет >")
            verify(Tree.byText(row, "Сообщения"))
            verify(Tree.byText(list.headerItem, "Имя"))
            verify(Tree.byText(list.headerItem, "Описание"))
        }
    }
}
