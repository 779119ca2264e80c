import QtQuick
import QtTest
import Enums
import "../shared/Tree.js" as Tree

// The Javad communication panel on its own, over the simulated Javad receiver
// reached through the network: connects once, builds the panel on demand and
// finds its sections, rows and fields.
Item {
    id: harness

    readonly property var connectivity: mainModel.collection.receiver.javad.params.connectivity
    readonly property var toolbar: mainModel.collection.mainToolbar
    readonly property var style: mainModel.collection.style
    readonly property real cell: style.size.height.cell
    readonly property int page: Enums.LastActivePage.ReceiverParams
    readonly property var sections: ["serialPort", "usb", "bluetooth", "tcp", "lan", "wlan", "server", "client"]
    // What the receiver sent, as the terminal shows it.
    property string traffic: ""
    property var errors: []

    width: 480
    height: 2400

    Connections {
        target: mainModel

        function onResponsedRawData(text) { harness.traffic += text }
        function onError(text) { harness.errors = harness.errors.concat([text]) }
    }

    SignalSpy {
        id: connectedSpy

        target: mainModel
        signalName: "connected"
    }

    function connectReceiver(test) {
        if (mainModel.isConnected())
            return
        const connection = mainModel.collection.connection
        connection.source = Enums.ConnectionSource.Network
        connection.port.network.host = "127.0.0.1"
        connection.port.network.port = String(simulatorPorts.javad)
        mainModel.openNewPort()
        connectedSpy.wait(10000)
        test.verify(mainModel.isJavad())
    }

    // The panel with the named sections open, on whichever page is shown.
    function panel(test, open) {
        sections.forEach(name => connectivity[name].expanded = (open || []).indexOf(name) >= 0)
        const component = Qt.createComponent("qrc:/main/Qml/Javad/ReceiverParams/Communication.qml")
        test.compare(component.status, Component.Ready, component.errorString())
        const block = test.createTemporaryObject(component, harness, { page: page, model: connectivity,
                                                                      width: 480, height: harness.height })
        test.verify(block)
        test.tryVerify(() => list(block).itemAtIndex(7) !== null)
        // Open sections have grown to their height.
        sections.forEach((name, index) => {
            if (connectivity[name].expanded)
                test.tryVerify(() => list(block).itemAtIndex(index).height === cell + section(block, index).height)
        })
        return block
    }

    function list(block) {
        return block.initialItem
    }

    // The loaded section document of entry `index`.
    function section(block, index) {
        const delegate = list(block).itemAtIndex(index)
        return Tree.find(delegate, i => i.activePage !== undefined && i.expanded !== undefined && i.model !== undefined)
    }

    function titleBar(block, index) {
        return Tree.find(list(block).itemAtIndex(index), i => i.srcImgUp !== undefined)
    }

    // The row that shows `param` (a text, field, switch or choice row).
    function row(root, param) {
        return Tree.find(root, i => (i.param === param || (i.model === param && i.stack !== undefined)) && i.visible !== undefined)
    }

    function field(root, param) {
        return Tree.find(row(root, param), i => i.acceptableInput !== undefined)
    }

    // Replaces a field's text as the operator does, with no Enter.
    function type(test, input, text) {
        clear(test, input)
        for (const key of text)
            test.keyClick(key)
    }

    function clear(test, input) {
        input.forceActiveFocus()
        input.selectAll()
        test.keyClick(Qt.Key_Delete)
    }

    // The answers of the receiver to `key`, in order.
    function answers(key) {
        const lead = "%VAL," + key + ","
        return traffic.split("\r\n").filter(line => line.startsWith(lead)).map(line => line.slice(lead.length))
    }
}
