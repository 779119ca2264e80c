import QtQuick
import "qrc:/main/Qml" as Main

// The program's window with the Velmar pages in states worth looking at.
// Start it with `--connect velmar --page <page>`; after `--` the flags
// `--record` (the receiver writes a file), `--select` (the newest file is
// selected), `--firmware` (the firmware file is at hand, so every loader stage
// shows), `--open=resetReceiver` or `--open=distToLast` (that tools section
// open) and `--press=delete`, `--press=removeAll` (that toolbar button of the
// file list pressed, to see its question).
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

    // The first item under `item` for which `test` holds.
    function find(item, test) {
        if (!item)
            return null
        if (test(item))
            return item
        for (const child of item.children ?? []) {
            const found = find(child, test)
            if (found)
                return found
        }
        return null
    }

    Timer {
        id: arrange

        interval: 600
        onTriggered: {
            if (gallery.flag("--record"))
                gallery.velmar.files.current.startDefaultMessages()
            const files = gallery.velmar.files.list.files
            if (gallery.flag("--select") && files.count > 0)
                files.selectedName = files.names()[0]
            const press = gallery.option("--press")
            if (press !== "") {
                const button = gallery.find(gallery.contentItem, i => i.srcUp !== undefined && i.visible
                                                                     && String(i.srcUp).indexOf(press + "U") >= 0)
                if (button)
                    button.clicked()
            }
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
