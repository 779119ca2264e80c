import QtQml

// A family's recent commands as the command line sees them: newest first,
// `index` the entry last picked; every call is written to the device's journal.
QtObject {
    id: model

    required property string tag
    required property var device
    property string name: "Recent commands"
    property int index: 0
    property var values: []
    // A faulty model whose add() announces a new pick, as a model that moves
    // its selection to the added command would.
    property bool pickOnAdd: false

    function selected() {
        return index >= 0 && index < values.length ? values[index] : ""
    }

    function previous(text) {
        device.log(tag + ".previous:" + text)
        const at = values.indexOf(text)
        return at < 0 ? (values[0] ?? text) : values[Math.min(at + 1, values.length - 1)]
    }

    function next(text) {
        device.log(tag + ".next:" + text)
        const at = values.indexOf(text)
        return at < 0 ? text : (at === 0 ? "" : values[at - 1])
    }

    function add(cmd) {
        device.log(tag + ".add:" + cmd)
        values = [cmd].concat(values.filter(v => v !== cmd))
        if (pickOnAdd)
            indexChanged()
    }
}
