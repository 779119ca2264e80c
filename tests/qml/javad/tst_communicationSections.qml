import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The sections of the Javad communication panel against the simulated Javad
// receiver: the DHCP rule of the IP blocks, the MTU row's messages, the WLAN
// pass phrase and keys, the TCP client's reconnect, the masked fields and
// their lengths, the Bluetooth name and the layout of the NTRIP forms.
Item {
    id: root

    width: 480
    height: 2400

    Harness {
        id: h
    }

    TestCase {
        name: "CommunicationSections"
        when: windowShown

        readonly property var c: h.connectivity
        readonly property int after: h.style.size.margin.bottomAfterEdit

        function initTestCase() {
            h.connectReceiver(this)
        }

        function init() {
            h.toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            h.errors = []
        }

        function openSection(name) {
            const block = h.panel(this, [name])
            const section = h.section(block, h.sections.indexOf(name))
            return { block: block, section: section }
        }

        function test_dhcpClientDisablesTheAddressRows_data() {
            return [
                { tag: "LAN, off at the receiver", section: "lan", dhcpAtReceiver: false },
                { tag: "WLAN, on at the receiver", section: "wlan", dhcpAtReceiver: true },
            ]
        }

        function test_dhcpClientDisablesTheAddressRows(data) {
            const open = openSection(data.section)
            const ip = c[data.section].ip
            tryCompare(ip.dhcpClient, "value", data.dhcpAtReceiver)
            const addressRows = [ip.ipAddress, ip.defaultGateway, ip.networkMask, ip.maxTransUnit, ip.macAddress]
            const alwaysOn = [ip.dhcpClient, ip.currentIp].concat(ip.dhcpServer ? [ip.dhcpServer] : [])
            const check = dhcp => {
                for (const param of addressRows) {
                    const row = h.row(open.section, param)
                    compare(row.enabled, !dhcp, param.name)
                    compare(h.field(open.section, param).text, String(param.value), "the value still shows")
                }
                for (const param of alwaysOn)
                    verify(h.row(open.section, param).enabled, param.name)
            }
            check(data.dhcpAtReceiver)
            // The operator's switch, then the receiver's own value.
            const toggle = Tree.find(h.row(open.section, ip.dhcpClient), i => i.checked !== undefined && i.toggle !== undefined)
            toggle.toggle() // as a click does
            compare(ip.dhcpClient.value, !data.dhcpAtReceiver)
            check(!data.dhcpAtReceiver)
            tryVerify(() => h.answers(data.section + ".dhcp").indexOf(data.dhcpAtReceiver ? "0" : "1") >= 0, 20000)
            toggle.toggle()
            check(data.dhcpAtReceiver)
            // The IP block's rows start under its subtitle; the switch 4 px below the MAC row.
            const mac = h.row(open.section, ip.macAddress)
            const dhcpRow = h.row(open.section, ip.dhcpClient)
            compare(dhcpRow.y, mac.y + mac.height + 4)
            compare(mac.width, open.section.width)
            compare(h.field(open.section, ip.macAddress).width, open.section.width * 0.4)
        }

        // Each case types keys into the MTU field of the LAN section, starting
        // from the receiver's 1500, and says which messages show and what is written.
        function test_mtuNamesValuesOutOfRange_data() {
            const less = "MTU must be no less than 128", greater = "MTU must be no greater than 16384"
            return [
                { tag: "typing on from a low number", keys: ["<clear>", "2", "0", "0", "0"], shown: "2000",
                  messages: [less, less, less], enter: true, written: 2000, cleared: true },
                { tag: "one above the top", keys: ["<clear>", "1", "6", "3", "8", "5"], shown: "16385",
                  messages: [less, less, less, greater], enter: true, written: 1500, cleared: false },
                { tag: "the top", keys: ["<clear>", "1", "6", "3", "8", "4"], shown: "16384",
                  messages: [less, less, less], enter: true, written: 16384, cleared: true },
                { tag: "the bottom", keys: ["<clear>", "1", "2", "8"], shown: "128",
                  messages: [less, less, less], enter: true, written: 128, cleared: true },
                { tag: "a lone plus sign counts as nothing", keys: ["<clear>", "+"], shown: "+",
                  messages: [less, less], enter: true, written: 1500, cleared: false },
                { tag: "a plus sign before the number", keys: ["<clear>", "+", "9", "0", "0", "0"], shown: "+9000",
                  messages: [less, less, less, less], enter: true, written: 9000, cleared: true },
                { tag: "minus, letters and a sixth digit are refused", keys: ["-", "x", "<end>", "0", "0"], shown: "15000",
                  messages: [], enter: false, written: 1500, cleared: false },
                { tag: "Enter on the value shown writes nothing", keys: [], shown: "1500",
                  messages: [], enter: true, written: 1500, cleared: false },
            ]
        }

        function test_mtuNamesValuesOutOfRange(data) {
            const open = openSection("lan")
            const mtu = c.lan.ip.maxTransUnit
            tryCompare(mtu, "value", 1500)
            const input = h.field(open.section, mtu)
            input.forceActiveFocus()
            input.cursorPosition = input.text.length
            for (const key of data.keys) {
                if (key === "<clear>") {
                    input.selectAll()
                    keyClick(Qt.Key_Delete)
                } else if (key === "<end>") {
                    keyClick(Qt.Key_End)
                } else {
                    keyClick(key)
                }
            }
            compare(input.text, data.shown)
            compare(h.errors, data.messages)
            const answersBefore = h.answers("lan.mtu").length
            if (data.enter)
                keyClick(Qt.Key_Return)
            compare(mtu.value, data.written)
            compare(h.errors, data.messages.concat(data.cleared ? [""] : []))
            if (data.written !== 1500) {
                tryVerify(() => h.answers("lan.mtu").length > answersBefore, 20000)
                mtu.value = 1500 // the next case starts from the receiver's value again
                tryVerify(() => h.answers("lan.mtu").slice(-1)[0] === "1500", 20000)
            }
            wait(50)
        }

        // A text that is not acceptable is never written when its row is hidden
        // while it has the focus; an acceptable one is.
        function test_hiddenFieldsWriteOnlyAcceptableText_data() {
            return [
                { tag: "MTU below the range", section: "lan", param: () => c.lan.ip.maxTransUnit, keys: "2", written: false },
                { tag: "MTU in range", section: "lan", param: () => c.lan.ip.maxTransUnit, keys: "1400", written: true },
                { tag: "partial PIN", section: "bluetooth", param: () => c.bluetooth.pin, keys: "12", written: false },
                { tag: "whole PIN", section: "bluetooth", param: () => c.bluetooth.pin, keys: "4821", written: true },
                { tag: "partial remote address", section: "bluetooth", param: () => c.bluetooth.remoteAddress, keys: "00AB", written: false },
            ]
        }

        function test_hiddenFieldsWriteOnlyAcceptableText(data) {
            const open = openSection(data.section)
            const param = data.param()
            wait(300) // the receiver's values have come
            const before = param.value
            const input = h.field(open.section, param)
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (const ch of data.keys)
                keyClick(ch)
            h.row(open.section, param).visible = false
            compare(String(param.value), data.written ? data.keys : String(before))
            h.row(open.section, param).visible = true
            if (data.written)
                param.value = before
        }

        function test_passPhraseAndKeysTakeTurns() {
            const open = openSection("wlan")
            const ap = c.wlan.accessPoint
            tryCompare(ap, "modePassphrase", true) // the receiver uses WPA
            const block = Tree.find(open.section, i => i.lastChild !== undefined)
            const passphrase = h.row(open.section, ap.passphrase)
            const keys = Tree.find(open.section, i => i.model === ap.keys)
            verify(passphrase.visible)
            verify(!keys.visible)
            compare(block.height, 5.2 * h.cell + after)
            verify(block.lastChild === passphrase)
            compare(passphrase.y, h.row(open.section, ap.mode).y + h.cell)
            const sectionHeight = open.section.height

            // A pass phrase still being typed is written before the list of modes covers it.
            h.type(this, h.field(open.section, ap.passphrase), "correct horse")
            const mode = Tree.find(h.row(open.section, ap.mode), i => i.source !== undefined && i.props !== undefined)
            mouseClick(mode)
            compare(ap.passphrase.value, "correct horse")
            tryVerify(() => h.answers("wlan.ap.psk").indexOf("*************") >= 0, 20000)
            tryCompare(open.block, "busy", false)
            mouseClick(Tree.text(open.block.currentItem, "WEP/None"))
            tryCompare(open.block, "depth", 1)

            compare(ap.modePassphrase, false)
            verify(!passphrase.visible)
            verify(keys.visible)
            compare(keys.y, passphrase.y)
            compare(block.height, 8.2 * h.cell + after)
            verify(block.lastChild === keys)
            compare(open.section.height, sectionHeight + 3 * h.cell)
            // The section below moves down with it.
            tryCompare(h.list(open.block).itemAtIndex(6), "y", h.list(open.block).itemAtIndex(5).y + h.cell + open.section.height)

            // The receiver's own change swaps them back at once.
            ap.mode.index = 1
            compare(ap.modePassphrase, true)
            verify(passphrase.visible)
            compare(block.height, 5.2 * h.cell + after)
            tryVerify(() => h.answers("wlan.ap.sec").slice(-1)[0] === "wpa", 20000)
        }

        function test_reconnectComesAfterAPendingTimeout() {
            const open = openSection("client")
            const tcp = c.client.tcp
            tryCompare(tcp.mode.param, "index", 1) // always on at the receiver
            const icon = Tree.image(open.section, "update.svg")
            const modeRow = h.row(open.section, tcp.mode.param)
            verify(icon.visible)
            compare(icon.height, modeRow.height * 0.65)
            compare(icon.width, icon.height)
            compare(modeRow.width, open.section.width - icon.width)
            compare(icon.y + icon.height / 2, modeRow.y + modeRow.height / 2)

            h.type(this, h.field(open.section, tcp.timeout), "45")
            verify(h.traffic.indexOf("%VAL,cl.tcp.to,45") < 0)
            mouseClick(icon)
            tryVerify(() => h.traffic.indexOf("%VAL,cl.tcp.reconnect,1") >= 0, 20000)
            const timeoutAt = h.traffic.indexOf("%VAL,cl.tcp.to,45")
            verify(timeoutAt >= 0, "the time-out was written")
            verify(timeoutAt < h.traffic.indexOf("%VAL,cl.tcp.reconnect,1"), "before the reconnect")
            tryCompare(tcp.connectionState, "value", "Connecting")
            tryCompare(tcp.connectionState, "value", "Connected")
            // A second click reconnects again.
            const reconnects = h.answers("cl.tcp.reconnect").length
            mouseClick(icon)
            tryVerify(() => h.answers("cl.tcp.reconnect").length === reconnects + 1, 20000)

            // Off: no icon, the mode row spans the block.
            tcp.mode.param.index = 0
            verify(!icon.visible)
            compare(modeRow.width, open.section.width)
            tcp.mode.param.index = 1
            verify(icon.visible)
            compare(modeRow.width, open.section.width - icon.width)
        }

        // Every password, pass phrase, PIN and key is entered masked; texts stop
        // at their lengths.
        function test_fieldsMaskAndLimit_data() {
            const password = 2 // TextInput.Password
            return [
                { tag: "Bluetooth PIN", section: "bluetooth", param: () => c.bluetooth.pin, echo: password, mask: "9999" },
                { tag: "Bluetooth name", section: "bluetooth", param: () => c.bluetooth.name, echo: 0, length: 32 },
                { tag: "remote address", section: "bluetooth", param: () => c.bluetooth.remoteAddress, echo: 0, mask: "NNNNNNNNNNNN" },
                { tag: "DynDNS password", section: "lan", param: () => c.lan.dynDns.password, echo: password, length: 32 },
                { tag: "DynDNS user", section: "lan", param: () => c.lan.dynDns.user, echo: 0, length: 32 },
                { tag: "WLAN pass phrase", section: "wlan", param: () => c.wlan.accessPoint.passphrase, echo: password, length: 63 },
                { tag: "WLAN SSID", section: "wlan", param: () => c.wlan.accessPoint.ssid, echo: 0, length: 32 },
                { tag: "WLAN id", section: "wlan", param: () => c.wlan.accessPoint.id, echo: 0, length: 32767 },
                { tag: "TCP server password", section: "server", param: () => c.server.tcp.password, echo: password, length: 32767 },
                { tag: "remote receiver host", section: "client", param: () => c.client.rcv.hostName, echo: 0, length: 64 },
                { tag: "remote receiver password", section: "client", param: () => c.client.rcv.password, echo: password, length: 32 },
                { tag: "NTRIP client caster host", section: "client", param: () => c.client.ntrip.client.casterHostName, echo: 0, length: 64 },
                { tag: "NTRIP client password", section: "client", param: () => c.client.ntrip.client.password, echo: password, length: 32 },
                { tag: "NTRIP server password", section: "client", param: () => c.client.ntrip.server.password, echo: password, length: 32 },
                { tag: "NTRIP mount point", section: "client", param: () => c.client.ntrip.client.mountPoint, echo: 0, length: 32767 },
                { tag: "SISNeT password", section: "client", param: () => c.client.sisnet.password, echo: password, length: 32 },
                { tag: "SISNeT user", section: "client", param: () => c.client.sisnet.userName, echo: 0, length: 32 },
            ]
        }

        function test_fieldsMaskAndLimit(data) {
            const open = openSection(data.section)
            const input = h.field(open.section, data.param())
            verify(input, data.tag)
            compare(input.echoMode, data.echo)
            if (data.echo)
                compare(input.passwordMaskDelay, 300)
            if (data.mask) {
                compare(input.inputMask.split(";")[0], data.mask)
                return
            }
            compare(input.maximumLength, data.length)
            if (data.length < 100) {
                input.forceActiveFocus()
                input.selectAll()
                keyClick(Qt.Key_Delete)
                for (let i = 0; i < data.length + 3; ++i)
                    keyClick("k")
                compare(input.text.length, data.length)
                input.showValue()
            }
        }

        function test_keysAreMaskedToo() {
            const open = openSection("wlan")
            c.wlan.accessPoint.mode.index = 0
            const keys = c.wlan.accessPoint.keys
            for (const param of [keys.key1, keys.key2, keys.key3, keys.key4]) {
                const input = h.field(open.section, param)
                verify(input.visible)
                compare(input.echoMode, TextInput.Password)
                compare(input.maximumLength, 32)
                compare(input.width, open.section.width * 0.4)
            }
            c.wlan.accessPoint.mode.index = 1
        }

        function test_generatedBluetoothNameCannotBeEdited() {
            const open = openSection("bluetooth")
            const bt = c.bluetooth
            tryCompare(bt.name, "value", "TRIUMPH-SIM field")
            const nameRow = h.row(open.section, bt.name)
            verify(nameRow.enabled)
            const auto = Tree.find(h.row(open.section, bt.nameAutoGenerated), i => i.checked !== undefined && i.toggle !== undefined)
            auto.toggle() // as a click does; the switch's own clicks are the shared rows' tests
            verify(!nameRow.enabled)
            // The receiver names itself; the field shows it.
            tryCompare(bt.name, "value", "TRIUMPH-SIM-00412")
            compare(h.field(open.section, bt.name).text, "TRIUMPH-SIM-00412")
            auto.toggle()
            verify(nameRow.enabled)
            compare(bt.nameAutoGenerated.value, false)
        }

        function test_ntripFormsAndClientLayout() {
            const open = openSection("client")
            const client = Tree.find(open.section, i => i.server === false)
            const server = Tree.find(open.section, i => i.server === true)
            const ntrip = c.client.ntrip
            // The client form: the source-table row under the mount point, the GGA period 6 px under the version.
            const sourceRow = Tree.find(client, i => i.modelMountPoint !== undefined && i.modelSize !== undefined)
            const mountRow = h.row(client, ntrip.client.mountPoint)
            compare(sourceRow.y, mountRow.y + h.cell)
            compare(h.row(client, ntrip.client.userName).y, sourceRow.y + h.cell)
            const version = h.row(client, ntrip.client.version)
            compare(h.row(client, ntrip.client.nmeaGgaPeriod).parent.y, version.y + version.height + 6)
            compare(client.height, version.y + 2 * version.height + 6)
            // The server form: no source table, no GGA period, ends 6 px under its version.
            const hidden = Tree.find(server, i => i.modelMountPoint !== undefined && i.modelSize !== undefined)
            verify(!hidden.visible)
            compare(h.row(server, ntrip.server.userName).y, h.row(server, ntrip.server.mountPoint).y + h.cell)
            const serverVersion = h.row(server, ntrip.server.version)
            compare(server.height, serverVersion.y + serverVersion.height + 6)
            compare(Tree.texts(server).indexOf("Source Table"), -1)
            // Blocks stand 12 px apart, the first 2 px below the section's top.
            const sisnet = Tree.find(open.section, i => i.model === c.client.sisnet)
            compare(sisnet.y, server.y + server.height + 12)
            compare(open.section.height, sisnet.y + sisnet.height - 2)
            compare(sisnet.height, 6.2 * h.cell + after)
        }
    }
}
