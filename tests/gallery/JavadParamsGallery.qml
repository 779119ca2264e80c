import QtQuick
import QtQuick.Controls.Material
import Enums
import "qrc:/main/Qml" as Main

// The Javad receiver-parameter page on its own, with the window's status
// line; start it with `--connect javad`. Options after `--`:
// --open=<section>[,<section>...] opens survey sections (base, rover,
// positioning, antenna, power) or communication sections (serialPort, usb,
// bluetooth, tcp, lan, wlan, server, client); --cartesian shows the base
// position as X, Y, Z; --reset opens the reset dialog over the page.
ApplicationWindow {
    id: root

    readonly property var javad: mainModel.collection.receiver.javad
    readonly property var args: Qt.application.arguments

    function option(name) {
        const found = Array.from(root.args).find(a => a === "--" + name || a.startsWith("--" + name + "="))
        return found === undefined ? undefined : (found.indexOf("=") > 0 ? found.slice(found.indexOf("=") + 1) : "")
    }

    width: 1380
    height: 820
    visible: true
    title: "Javad receiver parameters"
    Material.background: mainModel.collection.style.color.general.background

    footer: Main.StatusBar {
        id: statusBar

        modelLogging: mainModel.collection.receiver.logging
    }

    Loader {
        id: page

        anchors.fill: parent
    }

    Connections {
        target: mainModel

        function onConnected() {
            const open = root.option("open")
            if (open !== undefined) {
                for (const name of open.split(",")) {
                    const section = root.javad.params.survey[name] ?? root.javad.params.connectivity[name]
                    if (section)
                        section.expanded = true
                }
            }
            mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            page.setSource("qrc:/main/Qml/Javad/ReceiverParams.qml",
                           { page: Enums.LastActivePage.ReceiverParams, modelJavad: root.javad })
        }

        function onError(text) {
            statusBar.message = text
            statusBar.error = true
        }

        function onMessage(text) {
            statusBar.message = text
            statusBar.error = false
        }
    }

    // Once the base section has read the receiver's coordinate system.
    Timer {
        interval: 700
        running: page.status === Loader.Ready && (root.option("cartesian") !== undefined || root.option("reset") !== undefined)
        onTriggered: {
            if (root.option("cartesian") !== undefined)
                root.javad.params.survey.base.position.csType.index = 1
            if (root.option("reset") !== undefined)
                reset.item.clicked()
        }
    }

    // The button the Android layouts place, here only to show its dialog.
    Loader {
        id: reset

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Component.onCompleted: {
            if (root.option("reset") !== undefined)
                setSource("qrc:/main/Qml/Javad/ReceiverParams/ResetButton.qml", { modelJavad: root.javad })
        }
    }
}
