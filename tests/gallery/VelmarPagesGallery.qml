import QtQuick
import "qrc:/main/Qml" as Main

// The program's window with the Velmar pages in states worth looking at.
// Start it with `--connect velmar --page <page>`; after `--` the flags
// `--record` (the receiver writes a file), `--select` (the newest file is
// selected), `--firmware` (the firmware file is at hand, so every loader stage
// shows) and `--open=reset` or `--open=distToLast` (that tools section open).
Main.MainWindow {
    id: gallery

    function flag(name) {
        return Qt.application.arguments.indexOf(name) >= 0
    }

    function option(name) {
        for (const argument of Qt.application.arguments) {
            if (argument.startsWith(name + "="))
                return argument.slice(name.length + 1)
        }
        return ""
    }

    readonly property var velmar: mainModel.collection.receiver.velmar

    Timer {
        id: arrange

        interval: 600
        onTriggered: {
            if (gallery.flag("--record"))
                gallery.velmar.files.current.startDefaultMessages()
            const files = gallery.velmar.files.list.files
            if (gallery.flag("--select") && files.count > 0)
                files.selectedName = files.names()[0]
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            arrange.start()
        }
    }

    Component.onCompleted: {
        const section = option("--open")
        if (section !== "" && velmar.tools[section])
            velmar.tools[section].expanded = true
        if (flag("--firmware"))
            velmar.tools.fwLoader.downloadFile()
    }
}
