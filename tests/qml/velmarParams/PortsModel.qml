import QtQuick

// A ports list as the model gives it: rows of a port together; switching off
// is written into the journal and left to the test.
ListModel {
    id: control

    required property var journal

    function turnOffMsg(row) {
        journal.add("turnOffMsg:" + row)
    }

    function turnOffPort(port) {
        journal.add("turnOffPort:" + port)
    }

    function switched(port) {
        for (let row = 0; row < count; ++row) {
            if (get(row).port === port && get(row).switched)
                return true
        }
        return false
    }

    function update() {
        journal.add("ports.update")
    }

    function idle() {
        journal.add("ports.idle")
    }
}
