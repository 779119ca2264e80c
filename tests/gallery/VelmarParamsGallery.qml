import QtQuick
import QtQuick.Controls.Material
import Enums
import "qrc:/main/Qml" as Main

// The Velmar receiver-parameters page on its own, with the window's status
// line. Start it with `--connect velmar` to fill it from the simulated
// receiver; `--open=<section>` (messages, refStation, rover, bluetooth,
// serialPort, tcp, satellites, battery, antenna) opens that section first.
ApplicationWindow {
    id: root

    readonly property string opened: {
        for (const argument of Qt.application.arguments) {
            if (argument.startsWith("--open="))
                return argument.slice(7)
        }
        return ""
    }

    width: 1380
    height: 820
    visible: true
    title: "Velmar receiver parameters"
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

        function onError(text) {
            statusBar.message = text
            statusBar.error = true
        }

        function onMessage(text) {
            statusBar.message = text
            statusBar.error = false
        }
    }

    Component.onCompleted: {
        const sections = mainModel.collection.receiver.velmar.params
        if (opened !== "" && sections[opened])
            sections[opened].expanded = true
        mainModel.collection.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
        page.source = "qrc:/main/Qml/Velmar/ReceiverParams.qml"
    }
}
