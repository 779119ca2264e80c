import QtQml

// An activity model that writes every call into a journal.
QtObject {
    id: control

    required property string tag
    required property var journal
    property bool expanded: false

    function update() {
        journal.add(tag + ".update")
    }

    function idle() {
        journal.add(tag + ".idle")
    }

    // Writes by the views under test, not the initial value.
    property bool created: false

    onExpandedChanged: {
        if (created)
            journal.add(tag + ".expanded=" + expanded)
    }

    Component.onCompleted: created = true
}
