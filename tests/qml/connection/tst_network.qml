import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import "../shared/Tree.js" as Tree
import "qrc:/main/Qml/Components/Least.js" as Least

// The network source page: host, port and login of the target and of a proxy,
// written into the model keystroke by keystroke.
Item {
    id: root

    // The program's model; the fake below shadows `mainModel` for the documents.
    readonly property var standIn: mainModel

    width: 420
    height: 600

    FakeDevice {
        id: device

        realModel: root.standIn
    }

    TestCase {
        name: "Network"
        when: windowShown

        readonly property var network: device.connection.port.network
        readonly property var proxy: device.connection.port.proxy

        function init() {
            for (const object of [network, proxy]) {
                object.host = ""
                object.port = ""
                object.login = ""
                object.password = ""
            }
            proxy.enable = false
            device.clear()
        }

        function make() {
            const component = device.component("qrc:/main/Qml/Connection/Network.qml")
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, root)
            const page = component.createObject(holder, { modelPort: device.connection.port })
            verify(page)
            return page
        }

        Component {
            id: holderComponent

            Item {
                width: 400
                height: 600
            }
        }

        // The field of the row named `name`; the first such row is the network's, the second the proxy's.
        function field(page, name, which) {
            const rows = Tree.all(page, i => i.name === name && i.passwordMode !== undefined)
            return Tree.find(rows[which || 0], i => i instanceof T.TextField)
        }

        function proxySwitch(page) {
            return Tree.find(page, i => i instanceof T.Switch)
        }

        function proxyBox(page) {
            return Tree.find(page, i => i instanceof Rectangle && i.border.color == "#cccccc")
        }

        function type(item, text) {
            mouseClick(item)
            verify(item.activeFocus)
            for (const c of text)
                keyClick(c)
        }

        function test_rowsShowTheModelWhenThePageOpens() {
            network.host = "192.168.1.10"
            network.port = "8002"
            network.login = "operator"
            network.password = "secret"
            proxy.host = "proxy.lan"
            device.clear()
            const page = make()
            compare(field(page, "Host").text, "192.168.1.10")
            compare(field(page, "Port").text, "8002")
            compare(field(page, "Login").text, "operator")
            compare(field(page, "Password").text, "secret")
            compare(field(page, "Host", 1).text, "proxy.lan")
            // Opening writes nothing back.
            compare(device.calls, [])
        }

        function test_everyKeystrokeWritesTheWholeText() {
            const page = make()
            const host = field(page, "Host")
            type(host, "abc")
            compare(device.calls, ["network.host=a", "network.host=ab", "network.host=abc"])
            device.clear()
            keySequence(StandardKey.SelectAll)
            keyClick(Qt.Key_Delete)
            compare(device.calls, ["network.host="])
            device.clear()
            keyClick(Qt.Key_Return)
            host.focus = false
            compare(device.calls, [])
        }

        function test_eachRowWritesItsOwnMember_data() {
            return [
                { tag: "port takes any text", row: "Port", which: 0, text: "8o:", member: "network.port" },
                { tag: "login", row: "Login", which: 0, text: "op", member: "network.login" },
                { tag: "proxy host", row: "Host", which: 1, text: "px", member: "proxy.host", proxy: true },
                { tag: "proxy port", row: "Port", which: 1, text: "31", member: "proxy.port", proxy: true },
            ]
        }

        function test_eachRowWritesItsOwnMember(data) {
            proxy.enable = data.proxy === true
            const page = make()
            device.clear()
            type(field(page, data.row, data.which), data.text)
            const expected = []
            for (let i = 1; i <= data.text.length; ++i)
                expected.push(data.member + "=" + data.text.substring(0, i))
            compare(device.calls, expected)
        }

        function test_passwordsAreMaskedAndReachTheModelPlain_data() {
            return [
                { tag: "network", which: 0, member: "network" },
                { tag: "proxy", which: 1, member: "proxy" },
            ]
        }

        function test_passwordsAreMaskedAndReachTheModelPlain(data) {
            proxy.enable = true
            const page = make()
            const password = field(page, "Password", data.which)
            compare(password.echoMode, TextInput.Password)
            compare(password.passwordMaskDelay, 300)
            compare(field(page, "Login", data.which).echoMode, TextInput.Normal)
            type(password, "s3")
            compare(data.member === "network" ? network.password : proxy.password, "s3")
            verify(password.displayText !== "s3")
            // The other object's password is untouched.
            compare(data.member === "network" ? proxy.password : network.password, "")
        }

        function test_theProxySwitchShowsTheBoxAndWritesEnable() {
            proxy.host = "proxy.lan"
            device.clear()
            const page = make()
            const check = proxySwitch(page)
            const box = proxyBox(page)
            verify(!check.checked)
            verify(!box.visible)
            const closedHeight = page.height
            compare(closedHeight, check.mapToItem(page, 0, 0).y + check.height)

            mouseClick(check)
            compare(device.calls, ["proxy.enable=true"])
            verify(box.visible)
            compare(field(page, "Host", 1).text, "proxy.lan")
            compare(page.height, box.mapToItem(page, 0, 0).y + box.height)
            verify(page.height > closedHeight)

            type(field(page, "Login", 1), "u")
            device.clear()
            mouseClick(check)
            compare(device.calls, ["proxy.enable=false"])
            verify(!box.visible)
            compare(page.height, closedHeight)
            compare(proxy.login, "u")
            compare(proxy.host, "proxy.lan")
        }

        function test_aProxyOnWhenThePageOpensShowsTheBoxAtOnce() {
            proxy.enable = true
            device.clear()
            const page = make()
            verify(proxySwitch(page).checked)
            verify(proxyBox(page).visible)
            compare(device.calls, [])
        }

        function test_rowsAreStackedUnderEachOther() {
            proxy.enable = true
            const page = make()
            const cell = mainModel.collection.style.size.height.cell
            const names = ["Host", "Port", "Login", "Password"]
            for (let i = 0; i < names.length; ++i) {
                const row = Tree.all(page, r => r.name === names[i] && r.passwordMode !== undefined)[0]
                compare(row.y, i * cell)
                compare(row.width, page.width)
                compare(row.height, cell)
                const f = Tree.find(row, x => x instanceof T.TextField)
                compare(f.width, page.width * 0.4)
                compare(f.x + f.width, row.width - 2)
            }
            const box = proxyBox(page)
            const password = Tree.all(box, r => r.name === "Password" && r.passwordMode !== undefined)[0]
            compare(box.height, password.mapToItem(box, 0, 0).y + password.height + 4)
        }

        // A host of one long word: at the page's least width each field keeps
        // the room its word needs and each name its own, the field's box still
        // starting 4 px before the name's ends; the "Proxy" name stays clear of
        // its switch.
        function test_atItsLeastWidthEachNameAndFieldKeepsItsRoom() {
            proxy.enable = true
            proxy.host = "receivers-proxy.survey-department.example.org"
            network.password = "a long password"
            const page = make()
            page.width = Least.of(page)
            const rows = Tree.all(page, r => r.passwordMode !== undefined)
            compare(rows.length, 8)
            let widest = 0
            for (const row of rows) {
                const f = Tree.find(row, x => x instanceof T.TextField)
                const name = Tree.text(row, row.name)
                verify(f.width >= Least.of(f) - 1e-6, row.name)
                verify(name.width >= Least.of(name) - 1e-6, row.name)
                compare(f.x, name.x + name.width - 4)
                compare(f.x + f.width, row.width - 2)
                verify(!name.truncated, row.name)
                widest = Math.max(widest, f.width / row.width)
            }
            verify(widest > 0.4 + 1e-6, "the long host takes more than the field's share")
            const label = Tree.text(page, "Proxy")
            const check = proxySwitch(page)
            verify(label.mapToItem(page, label.contentWidth, 0).x <= check.mapToItem(page, 0, 0).x)
        }
    }
}
