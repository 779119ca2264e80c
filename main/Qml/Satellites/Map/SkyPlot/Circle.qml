import QtQuick

// A thin ring.
Rectangle {
    id: control

    height: width
    radius: width
    border.width: 1
    border.color: "lightgray"
    color: "transparent"
}
