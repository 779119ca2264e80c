import QtQuick

// The receiver's file list as the panel uses it: rows `name`, `size`, `date`,
// the sort and selection state, and every call written into `journal`.
ListModel {
    id: fake

    property var journal: []
    property int total: count
    property string selectedName: ""
    property int sortedColumn: -1
    // Read by ascending() without a notification of its own, as a model's
    // direction is: only sortedColumn announces a new sort.
    readonly property var direction: ({ up: true })

    function ascending() {
        journal.push("ascending")
        return direction.up
    }

    function sortColumn(column) {
        journal.push("sortColumn:" + column)
    }

    function names() {
        const out = []
        for (let i = 0; i < count; ++i)
            out.push(get(i).name)
        return out
    }

    function fill(n) {
        clear()
        for (let i = 0; i < n; ++i)
            append({ name: "VR_" + (100 + i) + ".vmr", size: (i + 1) + " MB", date: "2025-01-" + (10 + i) })
    }
}
