import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Javad page set: receiver parameters, terminal, satellites, log files and
// tools over one area, each shown while the toolbar has its page current, the
// receiver-parameter page on the Javad model that the loading window provides.
Item {
    id: root

    // What the main window gives the page sets it loads.
    readonly property var modelCollection: mainModel.collection

    width: 1380
    height: 820

    TestCase {
        name: "JavadPageSet"
        when: windowShown

        readonly property var toolbar: mainModel.collection.mainToolbar

        function makeSet() {
            const component = Qt.createComponent("qrc:/main/Qml/Javad.qml")
            compare(component.status, Component.Ready, component.errorString())
            const set = createTemporaryObject(component, root)
            verify(set)
            return set
        }

        // The pages of the set, by the toolbar page each belongs to.
        function pagesOf(set) {
            const names = {}
            names[Enums.LastActivePage.ReceiverParams] = "ReceiverParams"
            names[Enums.LastActivePage.Terminal] = "Terminal"
            names[Enums.LastActivePage.Satellites] = "Satellites"
            names[Enums.LastActivePage.Files] = "Files"
            names[Enums.LastActivePage.Tools] = "Tools"
            const pages = {}
            for (const child of set.children)
                if (names[child.page] !== undefined)
                    pages[names[child.page]] = child
            return pages
        }

        function test_pagesShareTheArea() {
            const set = makeSet()
            compare(set.width, root.width)
            compare(set.height, root.height)
            const pages = pagesOf(set)
            verify(pages.ReceiverParams, "receiver parameters")
            verify(pages.Terminal, "terminal")
            verify(pages.Satellites, "satellites")
            verify(pages.Files, "log files")
            verify(pages.Tools, "tools")
            compare(set.children.length, 5)
            // In this order, one over the other.
            compare(set.children.map(c => c.page), [Enums.LastActivePage.ReceiverParams, Enums.LastActivePage.Terminal,
                                                    Enums.LastActivePage.Satellites, Enums.LastActivePage.Files,
                                                    Enums.LastActivePage.Tools])
            compare(pages.ReceiverParams.page, Enums.LastActivePage.ReceiverParams)
            verify(pages.ReceiverParams.modelJavad === mainModel.collection.receiver.javad)
            // Inset by the style's margin on every side.
            const d = mainModel.collection.style.size.margin.def
            compare([pages.ReceiverParams.x, pages.ReceiverParams.y, pages.ReceiverParams.width, pages.ReceiverParams.height],
                    [d, d, root.width - 2 * d, root.height - 2 * d])
        }

        function test_onePageShowsAtATime_data() {
            return [
                { tag: "Connect", page: Enums.LastActivePage.Connect, shown: [] },
                { tag: "Menu", page: Enums.LastActivePage.Menu, shown: [] },
                { tag: "ReceiverParams", page: Enums.LastActivePage.ReceiverParams, shown: ["ReceiverParams"] },
                { tag: "Terminal", page: Enums.LastActivePage.Terminal, shown: ["Terminal"] },
                { tag: "Satellites", page: Enums.LastActivePage.Satellites, shown: ["Satellites"] },
                { tag: "Files", page: Enums.LastActivePage.Files, shown: ["Files"] },
                { tag: "Tools", page: Enums.LastActivePage.Tools, shown: ["Tools"] },
            ]
        }

        function test_onePageShowsAtATime(data) {
            const set = makeSet()
            toolbar.lastActivePage = data.page
            const pages = pagesOf(set)
            const shown = Object.keys(pages).filter(name => pages[name].visible).sort()
            compare(shown, data.shown)
            compare(set.children.filter(c => c.visible).length, data.shown.length)
        }
    }
}
