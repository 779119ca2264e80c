import QtQml
import QtQml.Models

// A family's scripts: a list with the role `name`, whose picked script fills
// `commands`; every call goes to the device's journal.
ListModel {
    id: model

    required property string tag
    required property var device
    property var catalogue: []
    property ListModel commands: ListModel {}

    function fill(scripts) {
        catalogue = scripts
        clear()
        for (const script of scripts)
            append({ "name": script.name })
    }

    function update() {
        device.log(tag + ".update")
    }

    function select(row) {
        device.log(tag + ".select:" + row)
        commands.clear()
        for (const cmd of (catalogue[row]?.commands ?? []))
            commands.append({ "name": cmd })
    }

    function send(row) {
        device.log(tag + ".send:" + row)
    }
}
