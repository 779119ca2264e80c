import QtQml

// Records calls in the order they happen.
QtObject {
    property var entries: []

    function add(entry) {
        entries = entries.concat([entry])
    }

    function clear() {
        entries = []
    }

    // The entries that start with `prefix`.
    function only(prefix) {
        return entries.filter(entry => entry.startsWith(prefix))
    }
}
