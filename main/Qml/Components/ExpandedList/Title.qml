import QtQuick
import "../" as Components

// The heading bar of a collapsible section, with an arrow showing its state.
Rectangle {
    id: control

    required property string name
    required property bool expanded
    readonly property var modelStyle: mainModel.collection.style
    property string srcImgUp: "qrc:/assets/up.svg"
    property string srcImgDown: "qrc:/assets/down.svg"

    width: parent ? parent.width : 0
    height: modelStyle.size.height.cell
    color: modelStyle.color.general.tertiary

    Image {
        id: image

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: control.height * 0.7
        width: height
        sourceSize.width: width
        sourceSize.height: height
        source: control.expanded ? control.srcImgUp : control.srcImgDown
    }

    Components.Title {
        anchors.left: parent.left
        anchors.leftMargin: image.width
        anchors.right: image.left
        anchors.rightMargin: 2
        anchors.top: parent.top
        anchors.topMargin: 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        verticalAlignment: Qt.AlignVCenter
        color: "white"
        name: control.name
    }
}
