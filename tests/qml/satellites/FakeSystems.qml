import QtQuick

// The satellite systems model: rows of `name`, `colorSystem`, `visibleSystem`,
// the clicks it is given written into `calls`.
ListModel {
    property var calls: []

    function setVisible(row) { calls.push("setVisible:" + row) }
    function setOneVisible(row) { calls.push("setOneVisible:" + row) }

    function fill(names) {
        clear()
        for (const name of names)
            append({ name: name, colorSystem: "#1f5fc4", visibleSystem: true })
    }
}
