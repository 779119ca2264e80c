import QtQuick
import QtTest
import Enums

// The main window's row of panels: a page is as wide as the window, or as its
// panels' least widths and the margins between them where the window is
// narrower; only then does the row scroll sideways. Every page of every
// family stands whole without scrolling from 1000 × 520 up.
Item {
    id: harness

    SignalSpy {
        id: connectedSpy
        target: mainModel
        signalName: "connected"
    }

    SignalSpy {
        id: disconnectedSpy
        target: mainModel
        signalName: "disconnected"
    }

    TestCase {
        name: "PageWidth"
        when: windowShown

        readonly property var collection: mainModel.collection
        readonly property var margin: collection.style.size.margin
        property var window: null
        property int betweenGroups: 0

        function initTestCase() {
            betweenGroups = margin.betweenGroups
            const component = Qt.createComponent("qrc:/main/Qml/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(harness)
            verify(window)
        }

        function cleanupTestCase() {
            window.destroy()
        }

        function cleanup() {
            margin.betweenGroups = betweenGroups
            if (mainModel.isConnected()) {
                disconnectedSpy.clear()
                mainModel.closeCurrentPort()
                disconnectedSpy.wait(5000)
            }
        }

        function connectTo(port) {
            collection.connection.source = Enums.ConnectionSource.SerialPort
            const ports = collection.connection.port.serialPort.port
            const row = ports.values.indexOf(port)
            verify(row >= 0, port + " is listed")
            ports.index = row
            connectedSpy.clear()
            mainModel.openNewPort()
            connectedSpy.wait(10000)
        }

        function pages() {
            return findChild(window.contentItem, "pages")
        }

        // The page shown: the connect page, the menu or a page of the
        // family's set.
        function shownPage() {
            const set = findChild(window.contentItem, "viewLoader").item
            const menu = findChild(window.contentItem, "menuPage")
            const candidates = [findChild(window.contentItem, "connectPage").item, menu,
                                ...(set ? set.children : [])]
            return candidates.find(page => page && page.visible) ?? null
        }

        function show(page, width, height) {
            collection.mainToolbar.lastActivePage = Enums.LastActivePage[page]
            window.width = width
            window.height = height
            tryCompare(pages(), "width", width)
            const shown = shownPage()
            verify(shown, page + " is shown")
            return shown
        }

        // The row of a page's panels; the menu's is its document's.
        function rowOf(page) {
            return page.row ?? findChild(page, "menuLoader").item.row
        }

        // The panels of a page, column by column, as its row lays them.
        function panels(page) {
            const all = []
            for (const column of Array.from(rowOf(page).panels))
                all.push(...(column && column.length !== undefined ? Array.from(column) : [column]))
            return all.filter(panel => panel && panel.visible)
        }

        // Every panel as wide as its least width at least, within the row.
        function verifyWhole(page, tag) {
            const flick = pages()
            for (const panel of panels(page)) {
                const least = panel.leastWidth ?? 0
                verify(panel.width >= least - 0.5, tag + ": a panel " + panel.width + " wide holds its least " + least)
                const right = panel.mapToItem(flick.contentItem, panel.width, 0).x
                verify(right <= flick.contentWidth + 0.5, tag + ": a panel ends at " + right + " of "
                       + flick.contentWidth)
            }
        }

        function test_pagesStandWholeAndScrollOnlyBelowTheirLeastWidth_data() {
            return [
                { tag: "before a connection", pages: ["Connect"] },
                { tag: "Javad", port: "SIM-JAVAD", pages: ["ReceiverParams", "Menu", "Satellites", "Files", "Tools"] },
                { tag: "Velmar", port: "SIM-VELMAR", pages: ["ReceiverParams", "Satellites", "Files", "Tools"] },
                { tag: "Sino", port: "SIM-SINO", pages: ["ReceiverParams", "Satellites"] },
                { tag: "VelmarModem", port: "SIM-MODEM", pages: ["ReceiverParams", "Tools"] },
            ]
        }

        function test_pagesStandWholeAndScrollOnlyBelowTheirLeastWidth(data) {
            if (data.port)
                connectTo(data.port)
            const flick = pages()
            for (const name of data.pages) {
                let page = show(name, 1000, 520)
                verify(window.pageWidth > 0, name + " tells its least width")
                verify(!flick.interactive, name + " does not scroll sideways at 1000 px")
                compare(flick.contentWidth, 1000)
                verifyWhole(page, name + " at 1000 px")
                for (const width of [800, 640]) {
                    page = show(name, width, 480)
                    const least = window.pageWidth
                    compare(window.unmeasured, [], name + "'s rows measure every text it shows")
                    tryCompare(flick, "contentWidth", Math.max(width, least))
                    compare(flick.interactive, flick.contentWidth > width + 0.5,
                            name + " at " + width + " px, its least width " + least)
                    verifyWhole(page, name + " at " + width + " px")
                }
            }
        }

        // A page whose panels all tell what they need and fit a window
        // narrower than 1000 px shows whole in it, scrolling nothing; in a
        // window narrower than its least width it keeps that and scrolls.
        function test_aPageWhosePanelsFitDoesNotScroll() {
            connectTo("SIM-JAVAD")
            let page = show("Menu", 1000, 520)
            compare(window.unmeasured, [], "the menu's rows measure every text it shows")
            const least = window.pageWidth
            verify(least < 1000 - 10, "its least width " + least)
            const flick = pages()
            // Its titles may take more lines in a narrower window: the least
            // width is the one it tells at the width it is given.
            let fits = Math.ceil(least) + 1
            for (let tries = 0; tries < 5; ++tries) {
                page = show("Menu", fits, 480)
                wait(50)
                if (window.pageWidth <= fits)
                    break
                fits = Math.ceil(window.pageWidth) + 1
            }
            verify(fits < 1000, "fits in " + fits)
            tryCompare(flick, "contentWidth", fits)
            verify(!flick.interactive, "the row does not scroll sideways")
            verifyWhole(page, "at " + fits + " px")
            const narrower = Math.floor(least) - 100
            page = show("Menu", narrower, 480)
            tryVerify(() => window.pageWidth > narrower && flick.contentWidth === window.pageWidth, 2000,
                      "keeps its least width " + window.pageWidth + ": " + flick.contentWidth)
            verify(flick.interactive, "below its least width the row scrolls")
            verifyWhole(page, "at " + narrower + " px")
        }

        // Wide margins between the panels make the page need more than the
        // window: the row keeps the page's least width and scrolls, and no
        // panel gives up its own least width for the margins.
        function test_aPageWhosePanelsNeedMoreScrolls() {
            connectTo("SIM-JAVAD")
            margin.betweenGroups = 400
            const page = show("ReceiverParams", 1000, 520)
            const flick = pages()
            const least = window.pageWidth
            verify(least > 1000, "its least width " + least)
            tryCompare(flick, "contentWidth", least)
            verify(flick.interactive, "the row scrolls sideways")
            verifyWhole(page, "with wide margins")
            const columns = Array.from(rowOf(page).panels).map(column => column.length !== undefined ? column[0] : column)
            for (let i = 1; i < columns.length; ++i)
                fuzzyCompare(columns[i].x - (columns[i - 1].x + columns[i - 1].width), 400, 0.5)
            margin.betweenGroups = betweenGroups
            tryCompare(flick, "contentWidth", 1000)
            verify(!flick.interactive, "back at the usual margins it fits again")
        }
    }
}
