import QtQuick as QtQuick

// The system icon in the first cell of a satellite row.
QtQuick.Image {
    id: control

    width: 24
    height: width
    sourceSize.width: width
    sourceSize.height: height
    anchors.centerIn: parent
}
