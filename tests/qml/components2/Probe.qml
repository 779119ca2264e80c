import QtQuick

// Content loaded by the containers and pages under test; reports each creation.
Rectangle {
    id: control

    objectName: "probe"

    required property string label
    property var journal: null
    property real contentHeight: 80
    property var stack: null

    implicitWidth: 100
    implicitHeight: contentHeight
    color: "#f0f0f0"

    Component.onCompleted: {
        if (journal)
            journal.add(label)
    }
}
