import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Sino parameters page in the main window at its minimum size, with the
// simulated receiver connected as an operator connects it: the pages keep
// their width and scroll sideways, and every text of the three panels shows
// whole once scrolled into view, in either language, whichever section is
// open.
Item {
    id: harness

    SignalSpy {
        id: connectedSpy
        target: mainModel
        signalName: "connected"
    }

    TestCase {
        name: "SinoMinimumWindow"
        when: windowShown

        readonly property var collection: mainModel.collection
        readonly property var sino: collection.receiver.sino
        property var window: null

        function initTestCase() {
            // The page opens, its messages come and its panels take their
            // least widths with no binding going round through itself.
            failOnWarning(/Binding loop/)
            const component = Qt.createComponent("qrc:/main/Qml/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(harness)
            verify(window)
            // A landscape screen's minimum; the test screen is square.
            compare([window.minWidth, window.minHeight], [640, 480])
            window.width = window.minWidth
            window.height = window.minHeight
            compare([window.width, window.height], [640, 480])

            collection.connection.source = Enums.ConnectionSource.SerialPort
            const ports = collection.connection.port.serialPort.port
            ports.index = ports.values.indexOf("SIM-SINO")
            verify(ports.index >= 0, "the simulated receiver is listed")
            mainModel.openNewPort()
            connectedSpy.wait(10000)
            collection.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            tryVerify(() => page() && sino.messages.logging.count > 0 && panels()[1].leastWidth > 0, 5000,
                      "the current messages come")
            waitForRendering(window.contentItem)
        }

        function cleanupTestCase() {
            window.destroy()
            mainModel.closeCurrentPort()
        }

        function cleanup() {
            collection.language.selectLanguage(0)
            for (const section of [sino.messages.collection, sino.parameters.ports, sino.parameters.base,
                                   sino.parameters.rawData])
                section.expanded = false
            pages().contentX = 0
            window.width = window.minWidth
            window.height = window.minHeight
        }

        function pages() {
            return findChild(window.contentItem, "pages")
        }

        function page() {
            return Tree.find(findChild(window.contentItem, "viewLoader").item,
                             i => i.modelMeas !== undefined && i.visible)
        }

        // Measurements, current messages, parameters, from left to right.
        function panels() {
            return page().children.filter(i => i.name !== undefined && i.source !== undefined).sort((a, b) => a.x - b.x)
        }

        // The texts an operator can see: shown, and not cut off by a box
        // that clips them, such as a closed section; what lies out of sight
        // in a view that scrolls shows when it is scrolled.
        function texts(item) {
            return Tree.all(item, i => i.truncated !== undefined && i.visible && typeof i.text === "string"
                                       && i.text.trim() !== "" && !hidden(i))
        }

        // Whether `item` is a view that scrolls its content along the
        // dimension ("Width" or "Height").
        function scrolls(item, dimension) {
            return item.contentItem !== undefined && item.interactive === true
                   && item["content" + dimension] > item[dimension.toLowerCase()] + 0.5
        }

        // The view whose sideways scrolling brings `text` into view, if any.
        function sideways(text, panel) {
            for (let p = text.parent; p && p !== panel; p = p.parent)
                if (scrolls(p, "Width"))
                    return p
            return null
        }

        function hidden(text) {
            for (let p = text.parent; p; p = p.parent) {
                if (scrolls(p, "Height"))
                    return false
                // The part of a view its rows are drawn in scrolls with
                // the view: the view decides.
                if (!p.clip || scrolls(p, "Width") || p.parent?.rowsArea === p)
                    continue
                const r = text.mapToItem(p, 0, 0, text.width, text.height)
                if (r.y >= p.height || r.y + r.height <= 0 || r.x >= p.width || r.x + r.width <= 0)
                    return true
            }
            return false
        }

        // What reads badly in a text: cut short, a line break inside a word,
        // letters out of its box.
        function fault(text) {
            const words = text.text.trim().split(/\s+/).length
            if (text.truncated)
                return text.text + ": cut short in " + text.width
            if (text.lineCount > words)
                return text.text + ": " + text.lineCount + " lines for " + words + " words"
            if (text.contentWidth > text.width - text.leftPadding - text.rightPadding + 0.5)
                return text.text + ": " + text.contentWidth + " wide in " + text.width
            return ""
        }

        function faults(item) {
            return texts(item).map(fault).filter(f => f !== "")
        }

        function shows(item, text) {
            return texts(item).some(i => i.text === text)
        }

        function test_everyTextWholeOnceScrolledIntoView_data() {
            const rows = []
            const states = [
                { tag: "sections closed", open: [], shows: [] },
                { tag: "message set", open: ["messages.collection"], shows: ["ONTIME"] },
                { tag: "ports", open: ["parameters.ports"], shows: ["COM1"] },
                { tag: "base and its profile", open: ["parameters.base"], profile: "rtcm3_base", shows: ["RTCM1005"] },
                { tag: "raw data and its profile", open: ["parameters.rawData"], rawProfile: "raw_5hz", shows: ["RANGEB"] },
            ]
            for (const language of [0, 1])
                for (const state of states)
                    rows.push(Object.assign({}, state, { tag: state.tag + (language ? ", ru" : ", en"), language: language }))
            return rows
        }

        function open(data) {
            collection.language.selectLanguage(data.language)
            for (const path of data.open)
                path.split(".").reduce((model, member) => model[member], sino).expanded = true
            if (data.profile)
                sino.parameters.base.profile.open(data.profile)
            if (data.rawProfile)
                sino.parameters.rawData.profile.open(data.rawProfile)
        }

        function test_everyTextWholeOnceScrolledIntoView(data) {
            open(data)

            const flick = pages()
            compare(flick.width, 640)
            // The page needs more than the window: it keeps its panels' least
            // widths and the margins between them, which measure every text.
            const least = window.pageWidth
            verify(least > flick.width, "the page's least width " + least)
            compare(window.unmeasured, [])
            compare(flick.contentWidth, least)
            verify(flick.interactive, "the pages scroll sideways")
            const [meas, logging, parameters] = panels()
            verify(parameters, "three panels")
            tryVerify(() => shows(logging, "GPGGA"), 10000, "the receiver's messages are listed")
            for (const text of data.shows)
                tryVerify(() => shows(parameters, text), 5000, text + " shows in the open section")

            // A drag moves the pages sideways.
            mouseDrag(logging, logging.width / 2, 60, -200, 0)
            tryVerify(() => flick.contentX > 0 && !flick.moving, 5000, "the drag scrolled the pages")

            for (const panel of [meas, logging, parameters]) {
                const left = panel.mapToItem(flick.contentItem, 0, 0).x
                flick.contentX = Math.max(0, Math.min(left - 10, flick.contentWidth - flick.width))
                const view = window.contentItem
                const shown = texts(panel)
                verify(shown.length > 0, panel.name)
                for (const text of shown) {
                    // A table that scrolls sideways in its panel brings the
                    // text into view; the table itself stands in the window.
                    const table = sideways(text, panel)
                    const [inner, outer] = table ? [table.contentItem, table.contentWidth] : [view, view.width]
                    const x = text.mapToItem(inner, 0, 0).x
                    verify(x >= -0.5 && x + text.width <= outer + 0.5,
                           text.text + " at " + x + ", " + text.width + " wide, in the window once scrolled")
                    if (table) {
                        const t = table.mapToItem(view, 0, 0).x
                        verify(t >= -0.5 && t + table.width <= view.width + 0.5, "the table stands in the window")
                    }
                }
                tryVerify(() => faults(panel).length === 0, 3000, panel.name + ": " + faults(panel).join("; "))
            }
        }

        // From 1000 px up the pages stand whole whatever is open: a profile's
        // table too wide for its panel scrolls sideways itself.
        function test_aSmallWindowDoesNotScrollSideways_data() {
            return test_everyTextWholeOnceScrolledIntoView_data()
        }

        function test_aSmallWindowDoesNotScrollSideways(data) {
            window.width = 1000
            window.height = 520
            open(data)
            const flick = pages()
            tryCompare(flick, "width", 1000)
            for (const text of data.shows)
                tryVerify(() => shows(panels()[2], text), 5000, text + " shows in the open section")
            compare(window.unmeasured, [])
            verify(window.pageWidth <= flick.width, "the page's least width " + window.pageWidth)
            compare(flick.contentWidth, flick.width)
            verify(!flick.interactive, "the pages stand still")
            for (const panel of panels())
                tryVerify(() => faults(panel).length === 0, 3000, panel.name + ": " + faults(panel).join("; "))
        }
    }
}
