import QtQuick
import "." as Menu

Item {
    id: control

    readonly property real widthPanel: width / children.length
    readonly property var margin: mainModel.collection.style.size.margin

    Menu.Language {
        id: language
        width: control.widthPanel
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: control.margin.def
        anchors.bottomMargin: control.margin.def
    }

    Menu.About {
        anchors.left: language.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: control.margin.def
        anchors.bottomMargin: control.margin.def
    }
}
