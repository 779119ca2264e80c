import QtQuick
import QtTest
import Enums

// The simulated modem on the serial-port list, connected once, and what the
// pages and the modem say meanwhile.
Item {
    id: harness

    readonly property var modem: mainModel.collection.receiver.velmarModem
    readonly property var params: modem.params
    readonly property var toolbar: mainModel.collection.mainToolbar
    readonly property real cell: mainModel.collection.style.size.height.cell
    property string traffic: ""
    property var errors: []
    property var messages: []

    Connections {
        target: mainModel

        function onResponsedRawData(text) { harness.traffic += text }
        function onError(text) { harness.errors = harness.errors.concat([text]) }
        function onMessage(text) { harness.messages = harness.messages.concat([text]) }
    }

    SignalSpy {
        id: connectedSpy

        target: mainModel
        signalName: "connected"
    }

    function connectModem(test) {
        if (mainModel.isConnected())
            return
        const connection = mainModel.collection.connection
        connection.source = Enums.ConnectionSource.SerialPort
        const ports = connection.port.serialPort.port
        const row = ports.values.indexOf("SIM-MODEM")
        test.verify(row >= 0, "the simulated modem is listed")
        ports.index = row
        connectedSpy.clear()
        mainModel.openNewPort()
        connectedSpy.wait(10000)
        test.verify(mainModel.isVelmarModem())
    }

    SignalSpy {
        id: disconnectedSpy

        target: mainModel
        signalName: "disconnected"
    }

    function disconnectModem(test) {
        if (!mainModel.isConnected())
            return
        disconnectedSpy.clear()
        mainModel.closeCurrentPort()
        disconnectedSpy.wait(5000)
    }

    // Popups live outside the item tree once open: walk the objects instead.
    function popups(object, out) {
        out = out || []
        if (!object)
            return out
        const own = object.data || object.contentData || []
        for (let i = 0; i < own.length; ++i) {
            const child = own[i]
            if (!child)
                continue
            if (child.opened !== undefined && child.modal !== undefined) {
                out.push(child)
                popups(child.contentItem, out)
            } else {
                popups(child, out)
            }
        }
        return out
    }

    // The open popup under `object` that shows `title`, or null.
    function popup(object, title) {
        const open = popups(object).filter(p => p.opened && find(p.contentItem, i => i.text === title) !== null)
        return open.length ? open[0] : null
    }

    function find(item, test) {
        if (!item)
            return null
        if (test(item))
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], test)
            if (found)
                return found
        }
        return null
    }

    function reset() {
        traffic = ""
        errors = []
        messages = []
    }

    // The last non-empty status text, or "" when the last one cleared the line.
    function lastError() {
        return errors.length ? errors[errors.length - 1] : undefined
    }
}
