import QtQuick

// The unit mark after a coordinate field, in the default font.
Text {
    id: control

    width: 10
    anchors.leftMargin: 2
    anchors.topMargin: 4
}
