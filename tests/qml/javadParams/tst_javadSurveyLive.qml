import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Javad receiver-parameter page and its survey panel over the simulated
// Javad receiver: the reference position in both forms, the model's refusals
// shown back in the fields, fields hidden while in use, the elevation-mask
// messages, a satellite system switched off, the data links coming and
// going with the positioning mode, and the Russian texts.
Item {
    id: root

    width: 1380
    height: 1400

    readonly property var javad: mainModel.collection.receiver.javad
    readonly property var survey: javad.params.survey
    property var errors: []
    property string traffic: ""

    Connections {
        target: mainModel

        function onError(text) { root.errors = root.errors.concat([text]) }
        function onResponsedRawData(text) { root.traffic += text }
    }

    SignalSpy {
        id: connectedSpy

        target: mainModel
        signalName: "connected"
    }

    Component {
        id: spyComponent

        SignalSpy {
            signalName: "writeRequested"
        }
    }

    Component {
        id: holderComponent

        Item {}
    }

    Item {
        id: area

        width: 520
        height: 1400
    }

    TestCase {
        name: "JavadSurveyLive"
        when: windowShown

        readonly property int page: Enums.LastActivePage.ReceiverParams
        readonly property real cell: mainModel.collection.style.size.height.cell

        function initTestCase() {
            const connection = mainModel.collection.connection
            connection.source = Enums.ConnectionSource.Network
            connection.port.network.host = "127.0.0.1"
            connection.port.network.port = String(simulatorPorts.javad)
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            verify(mainModel.isJavad())
        }

        function init() {
            mainModel.collection.mainToolbar.lastActivePage = page
            mainModel.collection.language.selectLanguage(0)
            area.visible = true
            errors = []
            traffic = ""
        }

        // The survey panel with the named sections open.
        function panel(open) {
            for (const name of ["base", "rover", "positioning", "antenna", "power"])
                survey[name].expanded = open.indexOf(name) >= 0
            const component = Qt.createComponent("qrc:/main/Qml/Javad/ReceiverParams/Survey.qml")
            compare(component.status, Component.Ready, component.errorString())
            const stack = createTemporaryObject(component, area, { page: page, model: survey, width: 520, height: 1400 })
            verify(stack)
            tryVerify(() => stack.initialItem.itemAtIndex(4) !== null)
            // Open entries have grown to their sections' height.
            open.forEach(name => {
                const index = ["base", "rover", "positioning", "antenna", "power"].indexOf(name)
                tryVerify(() => stack.initialItem.itemAtIndex(index).height === cell + section(stack, index).height)
            })
            return stack
        }

        function section(stack, index) {
            return Tree.find(stack.initialItem.itemAtIndex(index), i => i.activePage !== undefined && i.expanded !== undefined)
        }

        function fieldOf(item) {
            return Tree.find(item, i => i.acceptableInput !== undefined)
        }

        function geoFields(stack, point, axis) {
            const row = Tree.find(stack, i => i.coord === point.geo[axis] && i.degreeValidator !== undefined && i.name !== undefined)
            return Tree.all(row, i => i.acceptableInput !== undefined).sort((a, b) => a.mapToItem(row, 0, 0).x - b.mapToItem(row, 0, 0).x)
        }

        function rowOf(stack, param) {
            return Tree.find(stack, i => i.param === param && i.height === cell)
        }

        function type(input, text) {
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (const key of text)
                keyClick(key)
        }

        function answers(key) {
            const lead = "%VAL," + key + ","
            return traffic.split("\r\n").filter(line => line.startsWith(lead)).map(line => line.slice(lead.length))
        }

        function spy(param) {
            return createTemporaryObject(spyComponent, root, { target: param })
        }

        // The receiver's position shows in both forms; what is typed in one
        // form comes back in the other once the receiver has it.
        function test_positionInBothForms() {
            const stack = panel(["base"])
            const apc = survey.base.position.apc
            tryCompare(survey.base.position.csType, "index", 0)
            const lat = geoFields(stack, apc, "lat")
            tryCompare(lat[0], "text", "55")
            compare(lat[1].text, "45")
            verify(lat[2].text.length > 0)
            const x = fieldOf(Tree.find(stack, i => i.param !== undefined && i.param !== null && i.param.name === "X"
                                                   && i.param.value === apc.xyz.x))
            verify(x)
            const xBefore = x.text

            type(lat[2], "12.5")
            keyClick(Qt.Key_Return)
            compare(lat[2].text, "12.5")
            tryVerify(() => answers("base.apc").length > 0, 20000)
            verify(x.text !== xBefore, "the Cartesian form moved")
            compare(errors, [])

            // Then the other way round, with the Cartesian form shown.
            survey.base.position.csType.index = 1
            tryVerify(() => answers("base.cs").indexOf("xyz") >= 0, 20000)
            verify(x.visible)
            type(x, "2849840.5")
            keyClick(Qt.Key_Return)
            compare(x.text, "2849840.5")
            verify(lat[2].text !== "12.5")
            survey.base.position.csType.index = 0
            tryVerify(() => answers("base.cs").indexOf("geo") >= 0, 20000)
        }

        // A value the model cannot take: the reason on the status line, the
        // receiver's value back in the field, nothing sent.
        function test_refusedEntriesShowTheKeptValue_data() {
            return [
                { tag: "minutes 75", axis: "lat", field: 1, keys: "75", error: "Minutes must be a whole number from 0 to 59" },
                { tag: "latitude beyond the pole", axis: "lat", field: 0, keys: "90", error: "Latitude cannot exceed 90°" },
                { tag: "seconds abc", axis: "lon", field: 2, keys: "abc", error: "Seconds must be a number from 0 to less than 60" },
            ]
        }

        function test_refusedEntriesShowTheKeptValue(data) {
            const stack = panel(["base"])
            const arp = survey.base.position.arp
            tryCompare(survey.base.position.csType, "index", 0)
            const input = geoFields(stack, arp, data.axis)[data.field]
            tryVerify(() => input.text !== "")
            // The section has read the point: nothing else of it is on its way.
            tryVerify(() => answers("base.arp").length > 0, 20000)
            const kept = input.text
            traffic = ""
            type(input, data.keys)
            keyClick(Qt.Key_Return)
            compare(errors, [data.error])
            compare(input.text, kept)
            wait(200)
            compare(answers("base.arp"), [])
        }

        // Out-of-range degrees and masks are never written when their field is
        // hidden while in use; a value in range is.
        function test_hiddenFieldsWriteOnlyAcceptableText_data() {
            return [
                { tag: "latitude degrees 91", what: "degree", keys: "91", written: false },
                { tag: "latitude degrees 54", what: "degree", keys: "54", written: true },
                { tag: "mask 95", what: "mask", keys: "95", written: false },
                { tag: "mask 12", what: "mask", keys: "12", written: true },
                { tag: "mask, a lone minus", what: "mask", keys: "-", written: false },
            ]
        }

        function test_hiddenFieldsWriteOnlyAcceptableText(data) {
            const stack = panel(data.what === "degree" ? ["base"] : ["positioning"])
            let input, param, hide, show
            if (data.what === "degree") {
                tryCompare(survey.base.position.csType, "index", 0)
                input = geoFields(stack, survey.base.position.apc, "lat")[0]
                tryCompare(input, "text", "55")
                param = survey.base.position.apc.geo.lat
                // Choosing the Cartesian form hides the geodetic one.
                hide = () => survey.base.position.csType.index = 1
                show = () => survey.base.position.csType.index = 0
            } else {
                param = survey.positioning.elMask.compPos
                input = fieldOf(rowOf(stack, param))
                tryCompare(input, "text", "5")
                hide = () => area.visible = false
                show = () => area.visible = true
            }
            type(input, data.keys)
            verify(input.activeFocus)
            hide()
            const shown = data.what === "degree" ? param.degree : param.value
            if (data.written)
                compare(String(shown), data.keys)
            else
                compare(String(shown), data.what === "degree" ? "55" : "5")
            show()
            compare(input.text, data.written ? data.keys : (data.what === "degree" ? "55" : "5"))
            if (data.written) {
                // Back to the receiver's value for the next case.
                if (data.what === "degree")
                    param.degree = "55"
                else
                    param.value = "5"
            }
            tryVerify(() => data.what === "degree" ? answers("base.cs").length >= 2 : true, 20000)
        }

        // Typing 95, Enter, deleting the 5, Enter: the message stays until the
        // commit of 9 clears it.
        function test_elevationMaskSequence() {
            const stack = panel(["positioning"])
            const mask = survey.positioning.elMask.compPos
            const input = fieldOf(rowOf(stack, mask))
            tryCompare(input, "text", "5")
            const sent = spy(mask)
            type(input, "95")
            compare(errors, ["Elevation mask must be no greater than 90\u00B0"])
            keyClick(Qt.Key_Return)
            compare(sent.count, 0)
            compare(mask.value, 5)
            keyClick(Qt.Key_Backspace)
            compare(input.text, "9")
            compare(errors, ["Elevation mask must be no greater than 90\u00B0"])
            keyClick(Qt.Key_Return)
            compare(sent.count, 1)
            compare(errors, ["Elevation mask must be no greater than 90\u00B0", ""])
            tryVerify(() => answers("pos.elMask").indexOf("9") >= 0, 20000)
            compare(mask.value, 9)
            // Each row writes only its own mask.
            compare(survey.positioning.elMask.lockSats.value, 5)
            mask.value = 5
            tryVerify(() => answers("pos.elMask").slice(-1)[0] === "5", 20000)
        }

        function test_elevationMaskEdges_data() {
            return [
                { tag: "90", keys: "90", shown: "90", written: "90", messages: [] },
                { tag: "-1", keys: "-1", shown: "-1", written: "-1", messages: [] },
                { tag: "a third digit after 90", keys: "900", shown: "90", written: "90", messages: [] },
                { tag: "empty", keys: "", shown: "", written: null, messages: [] },
                { tag: "a lone minus", keys: "-", shown: "-", written: null, messages: [] },
                { tag: "the value held", keys: "5", shown: "5", written: null, messages: [] },
                { tag: "-2 cannot be typed", keys: "-2", shown: "-", written: null, messages: [] },
            ]
        }

        function test_elevationMaskEdges(data) {
            const stack = panel(["positioning"])
            const mask = survey.positioning.elMask.lockSats
            const input = fieldOf(rowOf(stack, mask))
            tryCompare(input, "text", "5")
            const sent = spy(mask)
            type(input, data.keys)
            compare(input.text, data.shown)
            keyClick(Qt.Key_Return)
            fieldOf(rowOf(stack, survey.positioning.elMask.compPos)).forceActiveFocus()
            compare(sent.count, data.written === null ? 0 : 1)
            compare(errors, data.messages.concat(data.written === null ? [] : [""]))
            if (data.written !== null) {
                tryVerify(() => answers("sat.elMask").indexOf(data.written) >= 0, 20000)
                mask.value = 5
                tryVerify(() => answers("sat.elMask").slice(-1)[0] === "5", 20000)
            }
        }

        // GLONASS switched off leaves the receiver's sky; on again, it comes back.
        function test_systemSwitchedOffLeavesTheSky() {
            const stack = panel(["positioning"])
            const satellites = javad.satellites
            satellites.update()
            tryVerify(() => satellites.count > 0, 20000)
            const glonass = survey.positioning.satSystem.glo
            const toggle = Tree.find(rowOf(stack, glonass), i => i.checked !== undefined && i.toggle !== undefined)
            tryCompare(toggle, "checked", true)
            const all = satellites.count
            mouseClick(toggle)
            tryVerify(() => answers("pos.sys.glo").indexOf("0") >= 0, 20000)
            tryVerify(() => satellites.count < all, 20000)
            // The simulated sky turns meanwhile: a satellite may rise or set
            // across the mask, so the count is not compared with the first one.
            const without = satellites.count
            mouseClick(toggle)
            tryVerify(() => satellites.count > without, 20000)
            satellites.idle()
        }

        // The whole page: the data link comes a few seconds after the page is
        // shown, and goes when the rover stops using corrections.
        function test_dataLinkComesAndGoesWithTheCorrections() {
            area.visible = false
            survey.rover.expanded = true
            const component = Qt.createComponent("qrc:/main/Qml/Javad/ReceiverParams.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, root, { width: 1380, height: 1000 })
            const item = createTemporaryObject(component, holder, { page: page, modelJavad: javad })
            const dataLink = Tree.find(item, i => i.name === "Data Link" && i.source !== undefined)
            const meas = Tree.find(item, i => i.name === "Measurements" && i.source !== undefined)
            verify(!dataLink.visible)
            const full = meas.height
            tryVerify(() => dataLink.visible, 20000)
            verify(meas.height < full)
            const list = Tree.listView(Tree.find(dataLink, i => i.widthCell !== undefined))
            compare(list.count, 1)
            tryVerify(() => Tree.text(list, "RTCM 3.x") !== null)

            // Standalone, as the operator picks it in the rover's choice list.
            const rover = Tree.find(item, i => i.model === survey.rover.positioning.compMode && i.value !== undefined)
            mouseClick(rover)
            const surveyStack = Tree.find(item, i => i.initialItem !== undefined && i.depth !== undefined && i.model === survey)
            tryCompare(surveyStack, "depth", 2)
            tryCompare(surveyStack, "busy", false)
            verify(Tree.text(surveyStack.currentItem, "Standalone") !== null)
            mouseClick(Tree.text(surveyStack.currentItem, "Standalone"))
            tryCompare(surveyStack, "depth", 1)
            tryVerify(() => !dataLink.visible, 5000)
            compare(meas.height, full)
            tryVerify(() => javad.meas.position.solution.value === "Single", 5000)

            survey.rover.positioning.compMode.index = 3
            tryVerify(() => dataLink.visible, 8000)
            survey.rover.expanded = false
        }

        // In Russian: the sections, the block titles and the model's own texts.
        function test_russianTexts() {
            mainModel.collection.language.selectLanguage(1)
            const stack = panel(["base", "positioning"])
            const titles = stack.initialItem.model.map(entry => entry.title)
            compare(titles, ["База", "Ровер", "Позиционирование", "Антенна", "Питание"])
            for (const text of ["Опорная точка", "Фазовый центр антенны (APC)", "Позиция опорной точки антенны (ARP)", "Антенна",
                                "Смещения", "Расстояние до фазового центра (APC)", "Расстояние до опорной точки (ARP)",
                                "Расстояние между L1 и L2 APC", "Усреднение опорной точки", "Угол возвышения", "Спутниковая система",
                                "Тип координатной системы", "Геодезическая", "Широта", "Долгота", "Высота"])
                verify(Tree.text(stack, text), text)
            compare(survey.base.position.apc.geo.lat.direction.name, "Направление")
            compare(survey.base.position.apc.geo.lat.direction.values, ["С", "Ю"])
            compare(survey.base.position.apc.geo.lon.direction.aliases, ["Восток", "Запад"])
            mainModel.collection.language.selectLanguage(0)
            compare(survey.base.position.apc.geo.lat.direction.values, ["N", "S"])
        }
    }
}
