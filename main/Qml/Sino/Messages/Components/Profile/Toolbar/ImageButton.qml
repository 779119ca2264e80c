import QtQuick

// A square button of the profile toolbar: its image changes while hovered.
Rectangle {
    id: control

    required property string srcUp
    required property string srcFocus
    readonly property var modelColorGeneral: mainModel.collection.style.color.general

    signal clicked()

    // Square, as high as its bar: the width it draws whatever room it has.
    implicitWidth: height
    height: (parent ? parent.height : 0) * 0.85
    radius: 6
    color: modelColorGeneral.tertiary
    border.width: 2
    border.color: modelColorGeneral.secondary

    Image {
        anchors.fill: parent
        anchors.margins: 3
        sourceSize.width: width
        sourceSize.height: height
        source: mouse.containsMouse ? control.srcFocus : control.srcUp
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.clicked()
    }
}
