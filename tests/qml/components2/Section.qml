import QtQuick
import "qrc:/main/Qml/Components/ExpandedList" as ExpandedList

// A section page of fixed height for the section-list tests.
ExpandedList.Actions {
    height: 120

    Rectangle {
        anchors.fill: parent
        color: "#dde6ef"
    }
}
