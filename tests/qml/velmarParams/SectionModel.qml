import QtQml

// A section's activity model that writes its calls into a journal.
QtObject {
    required property string tag
    required property var journal
    property bool expanded: false

    function update() {
        journal.add(tag + ".update")
    }

    function idle() {
        journal.add(tag + ".idle")
    }
}
