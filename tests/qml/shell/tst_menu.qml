import QtQuick
import QtQuick.Controls
import QtTest

// The common menu: the language list, the about rows and the terminal-mode switch.
Item {
    id: root

    // Popups centre themselves in the window's content item.
    readonly property Item contentItem: content

    width: 1000
    height: 600

    Item {
        id: content

        anchors.fill: parent
    }

    // Read here, where `mainModel` is still the stand-in itself.
    readonly property var standIn: mainModel

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    // A language list of the model's shape that notes every call.
    ListModel {
        id: languages

        property int current: 1

        function languageSelected(row) {
            return row === current
        }

        function selectLanguage(row) {
            device.log("selectLanguage:" + row)
            current = row
        }

        ListElement { name: "English" }
        ListElement { name: "Deutsch" }
        ListElement { name: "Русский" }
    }

    TestCase {
        name: "Menu"
        when: windowShown

        function init() {
            device.family = ""
            device.terminalMode.active = false
            device.logging.active = false
            languages.current = 1
            device.clear()
        }

        function make(url, props) {
            const component = device.component(url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, root, props)
            verify(object, url)
            return object
        }

        function descendant(item, test) {
            for (const child of item.children) {
                if (test(child))
                    return child
                const found = descendant(child, test)
                if (found)
                    return found
            }
            return null
        }

        function terminalSwitch(menu) {
            const row = findChild(menu, "terminalMode")
            verify(row, "terminal-mode row")
            return descendant(row, item => item instanceof Switch)
        }

        function radios(list) {
            const rows = []
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                rows.push(descendant(list.itemAtIndex(i), item => item instanceof RadioButton))
            }
            return rows
        }

        function test_blockPlacesLanguageAndAboutSideBySide() {
            const block = make("qrc:/main/Qml/Menu/Block.qml", { width: 800, height: 500 })
            const [language, about] = block.children
            compare(block.widthPanel, 400)
            compare(language.width, 400)
            compare(language.x, 0)
            compare(language.y, 10)
            compare(language.height, 480)
            compare(about.x, 420)
            compare(about.width, 380)
            compare(about.height, 480)
        }

        function test_aboutShowsVersionAndDate() {
            const about = make("qrc:/main/Qml/Menu/About/Delegate.qml", {
                width: 400, model: { version: "4.1", date: "Dec 14 2026" }, modelTerminalMode: device.terminalMode })
            const version = descendant(about, item => item.param !== undefined && item.param.name === "Version")
            const date = descendant(about, item => item.param !== undefined && item.param.name === "Date")
            compare(version.param.value, "4.1")
            compare(date.param.value, "Dec 14 2026")
            compare(version.widthValue, 200)
            compare(date.widthValue, 200)
            verify(about.height >= 3 * mainModel.collection.style.size.height.cell)
        }

        function test_terminalModeSwitchClosesThePortBeforeTheModeChanges_data() {
            return [
                { tag: "on, nothing connected", from: false, family: "",
                  calls: ["closeCurrentPort", "message:", "terminalMode.active:true"] },
                { tag: "on, a Javad receiver connected", from: false, family: "javad",
                  calls: ["closeCurrentPort", "disconnected", "message:", "terminalMode.active:true"] },
                { tag: "off, connected in terminal mode", from: true, family: "velmar",
                  calls: ["closeCurrentPort", "disconnected", "message:", "terminalMode.active:false"] },
            ]
        }

        function test_terminalModeSwitchClosesThePortBeforeTheModeChanges(data) {
            device.terminalMode.active = data.from
            device.family = data.family
            const about = make("qrc:/main/Qml/Menu/About/Delegate.qml", {
                width: 400, model: { version: "4.1", date: "" }, modelTerminalMode: device.terminalMode })
            const toggle = terminalSwitch(about)
            compare(toggle.checked, data.from)
            device.clear()
            mouseClick(toggle)
            compare(device.calls.filter(c => !c.startsWith("page:")), data.calls)
            compare(device.terminalMode.active, !data.from)
            compare(toggle.checked, !data.from)
        }

        // Changing the mode closes the port; while logging runs that is refused
        // as on the connect page: the notice opens, the port and the mode stay.
        function test_terminalModeSwitchWhileLoggingKeepsThePortAndTheMode_data() {
            return [
                { tag: "on, a Javad receiver logging", from: false, family: "javad" },
                { tag: "off, logging in terminal mode", from: true, family: "velmar" },
            ]
        }

        function test_terminalModeSwitchWhileLoggingKeepsThePortAndTheMode(data) {
            device.terminalMode.active = data.from
            device.family = data.family
            device.logging.active = true
            const about = make("qrc:/main/Qml/Menu/About/Delegate.qml", {
                width: 400, model: { version: "4.1", date: "" }, modelTerminalMode: device.terminalMode })
            const toggle = terminalSwitch(about)
            const notice = findChild(about, "loggingNotice")
            verify(notice, "the data-logging notice")
            device.clear()
            mouseClick(toggle)
            compare(device.calls, [])
            compare(device.terminalMode.active, data.from)
            compare(toggle.checked, data.from)
            tryCompare(notice, "opened", true)
            verify(descendant(notice.contentItem, item => item.text === "Stop logging before closing the connection!"))
            notice.close()
            tryCompare(notice, "visible", false)

            // Once logging has ended the same switch changes the mode.
            device.logging.active = false
            mouseClick(toggle)
            compare(device.calls.filter(c => !c.startsWith("page:")),
                    ["closeCurrentPort", "disconnected", "message:", "terminalMode.active:" + !data.from])
            compare(toggle.checked, !data.from)
            verify(!notice.visible)
        }

        function test_switchFollowsTheModelWithoutWriting() {
            const about = make("qrc:/main/Qml/Menu/About/Delegate.qml", {
                width: 400, model: { version: "4.1", date: "" }, modelTerminalMode: device.terminalMode })
            device.terminalMode.active = true
            compare(terminalSwitch(about).checked, true)
            compare(device.calls, ["terminalMode.active:true"])
        }

        function test_languageRowsShowAndChooseTheLanguage() {
            const list = make("qrc:/main/Qml/Menu/Language/List.qml", { width: 300, height: 200, model: languages })
            const rows = radios(list)
            compare(rows.map(r => r.text), ["English", "Deutsch", "Русский"])
            compare(rows.map(r => r.checked), [false, true, false])
            compare(device.calls, ["selectLanguage:1"], "the list reports the current language once")
            device.clear()
            mouseClick(rows[2])
            compare(rows.map(r => r.checked), [false, false, true])
            compare(device.calls, ["selectLanguage:2", "message:"])
            device.clear()
            mouseClick(rows[2])
            compare(device.calls, ["message:"], "the current language again only clears the status line")
            verify(rows[2].checked)
        }

        function test_languageChangeRetranslatesTheMenuAtOnce() {
            const about = make("qrc:/main/Qml/Menu/About.qml", { width: 400, height: 400 })
            verify(descendant(about, item => item.text === "About Program"))
            verify(descendant(about, item => item.param !== undefined && item.param.name === "Terminal Mode"))
            mainModel.collection.language.selectLanguage(1)
            verify(descendant(about, item => item.text === "О программе"))
            verify(descendant(about, item => item.text === "Дополнительно"))
            verify(descendant(about, item => item.param !== undefined && item.param.name === "Режим терминала"))
            mainModel.collection.language.selectLanguage(0)
            verify(descendant(about, item => item.text === "About Program"))
        }

        function test_choosingALanguageInTheMenuRetranslatesItAtOnce() {
            const block = make("qrc:/main/Qml/Menu/Block.qml", { width: 800, height: 500 })
            const list = descendant(block, item => item instanceof ListView)
            const rows = radios(list)
            compare(rows.map(r => r.text), ["English", "Русский"])
            verify(rows[0].checked)
            mouseClick(rows[1])
            for (const text of ["Язык", "О программе", "Версия", "Дата", "Дополнительно"])
                verify(descendant(block, item => item.text === text), text)
            verify(descendant(block, item => item.param !== undefined && item.param.name === "Режим терминала"))
            mouseClick(rows[0])
            verify(descendant(block, item => item.text === "Language"))
            verify(descendant(block, item => item.text === "About Program"))
        }

        function test_longLanguageListScrollsInsideItsGroup() {
            const list = make("qrc:/main/Qml/Menu/Language/List.qml", { width: 300, height: 50, model: languages })
            verify(list.clip)
            verify(list.contentHeight > list.height)
        }
    }
}
