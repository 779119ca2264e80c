import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree
import "../velmarParams" as Velmar

// The Javad receiver-parameter page: its four panels laid out in three equal
// columns, the data-link panel shown while links exist, the page shown on its
// toolbar page only, the activity of the four panel models, and the reset
// button's confirmation.
Item {
    id: root

    readonly property Item contentItem: content
    readonly property var programModel: mainModel

    width: 1100
    height: 700

    Item {
        id: content

        anchors.fill: parent
    }

    Velmar.Journal {
        id: recorder
    }

    Velmar.FakeMain {
        id: device

        realModel: root.programModel
        journal: recorder
    }

    Component {
        id: javadComponent

        FakeJavad {
            journal: recorder
        }
    }

    Component {
        id: holderComponent

        Item {}
    }

    TestCase {
        name: "JavadParamsPage"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar
        readonly property var margin: mainModel.collection.style.size.margin
        readonly property int page: Enums.LastActivePage.ReceiverParams
        property var saved: ({})
        property var models: []

        function init() {
            // Models outlive the pages made on them, as the device model's do:
            // the last test's pages are gone by now.
            models.forEach(model => model.destroy())
            models = []
            saved = { def: margin.def, betweenGroups: margin.betweenGroups }
            const javad = mainModel.collection.receiver.javad.params
            for (const name of ["serialPort", "usb", "bluetooth", "tcp", "lan", "wlan", "server", "client"])
                javad.connectivity[name].expanded = false
            for (const name of ["base", "rover", "positioning", "antenna", "power"])
                javad.survey[name].expanded = false
            toolbar.lastActivePage = page
            device.deviceConnected = false
            recorder.clear()
        }

        function cleanup() {
            margin.def = saved.def
            margin.betweenGroups = saved.betweenGroups
        }

        function makeJavad() {
            const javad = javadComponent.createObject(root)
            models.push(javad)
            return javad
        }

        // The page inside an area of the given size, with the fake device model.
        function makePage(javad, width, height) {
            const holder = createTemporaryObject(holderComponent, root, { width: width ?? 1100, height: height ?? 700 })
            const component = device.component("qrc:/main/Qml/Javad/ReceiverParams.qml")
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, holder, { page: page, modelJavad: javad })
            verify(item)
            return item
        }

        function panel(item, title) {
            return Tree.find(item, i => i.name === title && i.source !== undefined)
        }

        function geometry(p) {
            return [p.x, p.y, p.width, p.height]
        }

        // W = 1000, H = 610, d = 10, g = 8: the example of the page's layout.
        function test_layoutExample() {
            margin.def = 10
            margin.betweenGroups = 8
            const javad = makeJavad()
            const item = makePage(javad, 1020, 630)
            compare(item.width, 1000)
            compare(item.height, 610)
            compare(item.widthPanel, 328)
            const meas = panel(item, "Measurements")
            const dataLink = panel(item, "Data Link")
            const communication = panel(item, "Communication")
            const survey = panel(item, "Survey")
            compare(geometry(communication), [336, 10, 328, 590])
            compare(geometry(survey), [672, 10, 328, 590])
            verify(!dataLink.visible)
            compare(geometry(meas), [0, 10, 328, 590])

            javad.addLink("/dev/ser/c")
            verify(dataLink.visible)
            compare(geometry(dataLink), [0, 420, 328, 180])
            compare(geometry(meas), [0, 10, 328, 402])
            // The list already holds the row it shows.
            const list = Tree.listView(Tree.find(dataLink, i => i.widthCell !== undefined))
            verify(list)
            compare(list.count, 1)

            javad.dataLink.clear()
            verify(!dataLink.visible)
            compare(geometry(meas), [0, 10, 328, 590])
        }

        // The narrow page is still wide enough for every panel's least
        // width in equal thirds: the survey's coordinate rows need most.
        function test_columnsFollowTheSizeAndTheMargins_data() {
            return [
                { tag: "wide", width: 1500, height: 900, def: 10, between: 20 },
                { tag: "narrow, other margins", width: 780, height: 500, def: 6, between: 12 },
            ]
        }

        function test_columnsFollowTheSizeAndTheMargins(data) {
            margin.def = data.def
            margin.betweenGroups = data.between
            const javad = makeJavad()
            javad.addLink("/dev/ser/c")
            const item = makePage(javad, data.width, data.height)
            const W = data.width - 2 * data.def, H = data.height - 2 * data.def
            const P = (W - 2 * data.between) / 3
            const panels = ["Measurements", "Communication", "Survey"].map(t => panel(item, t))
            compare(panels.map(p => p.x), [0, P + data.between, 2 * (P + data.between)])
            panels.forEach(p => fuzzyCompare(p.width, P, 1e-9))
            const L = (H - data.def) * 0.3
            const dataLink = panel(item, "Data Link")
            fuzzyCompare(dataLink.height, L, 1e-9)
            fuzzyCompare(dataLink.y + dataLink.height, H - data.def, 1e-9)
            fuzzyCompare(panels[0].y + panels[0].height, H - data.def - L - data.between, 1e-9)
            javad.dataLink.clear()
            compare(panels[0].y + panels[0].height, H - data.def)
        }

        function test_panelsTakeTheirDocumentsAndModels() {
            const javad = makeJavad()
            const item = makePage(javad)
            const expected = [
                ["Measurements", "qrc:/main/Qml/Javad/ReceiverParams/Meas.qml", javad.meas],
                ["Data Link", "qrc:/main/Qml/Javad/ReceiverParams/DataLink.qml", javad.dataLink],
                ["Communication", "qrc:/main/Qml/Javad/ReceiverParams/Communication.qml", javad.params.connectivity],
                ["Survey", "qrc:/main/Qml/Javad/ReceiverParams/Survey.qml", javad.params.survey],
            ]
            for (const [title, source, model] of expected) {
                const p = panel(item, title)
                verify(p, title)
                compare(String(p.source), source)
                compare(p.props.page, page)
                verify(p.props.model === model, title)
            }
            // Communication and Survey give their documents the panel's height.
            verify(!panel(item, "Communication").dynamicHeight)
            verify(!panel(item, "Survey").dynamicHeight)
            verify(panel(item, "Measurements").dynamicHeight)
        }

        function test_shownOnItsToolbarPageOnly_data() {
            return [
                { tag: "Connect", page: Enums.LastActivePage.Connect, shown: false },
                { tag: "Menu", page: Enums.LastActivePage.Menu, shown: false },
                { tag: "ReceiverParams", page: Enums.LastActivePage.ReceiverParams, shown: true },
                { tag: "Terminal", page: Enums.LastActivePage.Terminal, shown: false },
                { tag: "Satellites", page: Enums.LastActivePage.Satellites, shown: false },
                { tag: "Files", page: Enums.LastActivePage.Files, shown: false },
                { tag: "Tools", page: Enums.LastActivePage.Tools, shown: false },
            ]
        }

        function test_shownOnItsToolbarPageOnly(data) {
            const item = makePage(makeJavad())
            toolbar.lastActivePage = data.page
            compare(item.visible, data.shown)
        }

        // update() and idle() of the four panel models, which follow the page
        // whether or not the data links are on screen.
        function test_activityJournal() {
            const javad = makeJavad()
            const sorted = () => recorder.entries.slice().sort()
            const all = what => ["connectivity", "dataLink", "meas", "survey"].map(m => m + "." + what)

            toolbar.lastActivePage = Enums.LastActivePage.Connect
            device.deviceConnected = true
            makePage(javad)
            compare(recorder.entries, [], "made while another page is shown")

            toolbar.lastActivePage = page
            compare(sorted(), all("update"))
            recorder.clear()
            toolbar.lastActivePage = Enums.LastActivePage.Terminal
            compare(sorted(), all("idle"))
            recorder.clear()
            toolbar.lastActivePage = Enums.LastActivePage.Satellites
            compare(recorder.entries, [], "from one other page to another")
            toolbar.lastActivePage = page
            compare(sorted(), all("update"))
            recorder.clear()

            javad.addLink("/dev/ser/c")
            javad.dataLink.clear()
            compare(recorder.entries, [], "the panel coming and going calls nothing")

            device.disconnectDevice()
            compare(sorted(), all("idle"))
            recorder.clear()
            device.connectDevice()
            compare(sorted(), all("update"))
            recorder.clear()

            // A page made while connected on its own page starts at once.
            makePage(makeJavad())
            compare(sorted(), all("update"))
        }

        function test_disconnectedNothingIsCalled() {
            const javad = makeJavad()
            makePage(javad)
            toolbar.lastActivePage = Enums.LastActivePage.Terminal
            toolbar.lastActivePage = page
            compare(recorder.entries, [])
            device.connectDevice()
            compare(recorder.entries.slice().sort(), ["connectivity.update", "dataLink.update", "meas.update", "survey.update"])
        }
    }

    TestCase {
        name: "JavadResetButton"
        when: windowShown

        function makeButton() {
            const javad = javadComponent.createObject(root)
            const component = Qt.createComponent("qrc:/main/Qml/Javad/ReceiverParams/ResetButton.qml")
            compare(component.status, Component.Ready, component.errorString())
            const button = createTemporaryObject(component, content, { modelJavad: javad, x: 20, y: 20 })
            verify(button)
            return button
        }

        function answer(dialog, text) {
            const button = Tree.find(dialog.contentItem, i => i.text === text && i.clicked !== undefined)
            verify(button, text)
            mouseClick(button)
            tryCompare(dialog, "visible", false)
        }

        function init() {
            recorder.clear()
        }

        function test_resetAsksFirst() {
            const button = makeButton()
            compare(button.text, "Reset Receiver")
            mouseClick(button)
            const dialog = button.data.find(d => d.confirmed !== undefined)
            verify(dialog)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Reset Receiver")
            compare(dialog.text, "Are you sure to reset the receiver?")

            answer(dialog, "No")
            compare(recorder.entries, [], "No resets nothing")

            mouseClick(button)
            tryCompare(dialog, "opened", true)
            answer(dialog, "Yes")
            compare(recorder.entries, ["javad.reset"])

            // Asked again on the next click; nothing more is called meanwhile.
            mouseClick(button)
            tryCompare(dialog, "opened", true)
            compare(recorder.entries, ["javad.reset"])
            answer(dialog, "No")
            compare(recorder.entries, ["javad.reset"])
        }
    }
}
