import QtQuick
import QtQuick.Controls.Material
import Enums
import "qrc:/main/Qml/Components/Group" as Group

// The Javad communication panel as the receiver-parameter page places it, for
// a connected receiver (render with --connect javad --page ReceiverParams).
// Options: --open=<section>[,<section>...] opens those sections (serialPort,
// usb, bluetooth, tcp, lan, wlan, server, client); --source-table opens the
// client section and then the NTRIP source table over it; --keys shows the
// WLAN access point with its four keys.
ApplicationWindow {
    id: root

    readonly property var connectivity: mainModel.collection.receiver.javad.params.connectivity
    readonly property var args: Qt.application.arguments

    function option(name) {
        const found = Array.from(root.args).find(a => a === "--" + name || a.startsWith("--" + name + "="))
        return found === undefined ? undefined : (found.indexOf("=") > 0 ? found.slice(found.indexOf("=") + 1) : "")
    }

    width: 520
    height: 1000
    visible: true
    title: "Javad communication"

    Connections {
        target: mainModel

        function onConnected() {
            const open = root.option("open")
            if (open !== undefined)
                open.split(",").forEach(name => root.connectivity[name].expanded = true)
            if (root.option("source-table") !== undefined)
                root.connectivity.client.expanded = true
            panel.active = true
        }
    }

    Loader {
        id: panel

        anchors.fill: parent
        anchors.margins: 10
        active: false

        sourceComponent: Group.List {
            name: qsTr("Communication")
            source: "qrc:/main/Qml/Javad/ReceiverParams/Communication.qml"
            props: ({ page: Enums.LastActivePage.ReceiverParams, model: root.connectivity })
        }
    }

    // Once the client section has read the caster's address from the receiver.
    Timer {
        interval: 700
        running: panel.status === Loader.Ready && (root.option("source-table") !== undefined || root.option("keys") !== undefined)
        onTriggered: {
            if (root.option("keys") !== undefined)
                root.connectivity.wlan.accessPoint.mode.index = 0
            if (root.option("source-table") === undefined)
                return
            const ntrip = root.connectivity.client.ntrip.client
            const block = findStack(panel.item)
            ntrip.sourceTable.update()
            block.push(["qrc:/main/Qml/Components/Group/Page.qml", {
                name: qsTr("Source Table"), stack: block,
                source: "qrc:/main/Qml/Javad/ReceiverParams/Communication/Client/Ntrip/SourceTable/Block.qml",
                props: { stack: block, model: ntrip.sourceTable, modelMountPoint: ntrip.mountPoint }
            }])
        }

        function findStack(item) {
            if (item.push !== undefined && item.depth !== undefined)
                return item
            for (const child of item.children) {
                const found = findStack(child)
                if (found)
                    return found
            }
            return null
        }
    }
}
