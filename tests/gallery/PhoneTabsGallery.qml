import QtQuick
import "qrc:/main/Qml/Android" as Android

// The phone window with its pages opening on chosen tabs, as an operator who
// left them there would find them. Start it with `--android phone --connect
// FAMILY --page PAGE`; after `--` the flags `--params=N`, `--logfiles=N` and
// `--satellites=N` are the tabs stored before the receiver connects, and
// `--tab=N` turns the shown page to its tab N once the receiver is connected
// (for the pages that keep no tab).
Android.MainWindow {
    id: gallery

    function option(name) {
        for (const argument of Qt.application.arguments) {
            if (argument.startsWith(name + "="))
                return argument.slice(name.length + 1)
        }
        return ""
    }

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
        id: turn

        interval: 300
        onTriggered: {
            const view = gallery.find(gallery.contentItem, i => i.visible && i.orientation !== undefined
                                                                && i.contentChildren !== undefined)
            if (view)
                view.setCurrentIndex(Number(gallery.option("--tab")))
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (gallery.option("--tab") !== "")
                turn.start()
        }
    }

    Component.onCompleted: {
        const pages = mainModel.collection.pages
        for (const [flag, member] of [["--params", "receiverParams"], ["--logfiles", "logfiles"],
                                      ["--satellites", "satellites"]]) {
            const value = option(flag)
            if (value !== "")
                pages[member] = Number(value)
        }
    }
}
