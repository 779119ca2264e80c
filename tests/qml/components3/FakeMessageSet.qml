import QtQuick

// A message-set model of the shape the picker reads, recording its calls.
ListModel {
    id: model

    property var selectedItems: []
    property var calls: []
    property int limit: 0

    function refresh() {
        const names = []
        for (let i = 0; i < count; ++i) {
            if (get(i).selected)
                names.push(get(i).name)
        }
        selectedItems = names
    }

    function select(row) {
        calls = calls.concat(["select " + row])
        if (!get(row).selected && limit > 0 && selectedItems.length >= limit)
            return
        setProperty(row, "selected", !get(row).selected)
        refresh()
    }

    function unselectAll() {
        calls = calls.concat(["unselectAll"])
        for (let i = 0; i < count; ++i)
            setProperty(i, "selected", false)
        refresh()
    }

    function fill(rows) {
        clear()
        for (const row of rows)
            append({ name: row[0], description: row[1], group: row[2], selected: !!row[3] })
        refresh()
    }
}
