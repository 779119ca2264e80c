import QtQuick
import "../../Toolbar" as Toolbar

Rectangle {
    id: control

    required property var model
    required property int currentIndex

    readonly property var modelStyle: mainModel.collection.style

    height: modelStyle.size.height.pageToolbar - 8
    color: modelStyle.color.general.tertiary
    radius: 4

    Toolbar.PageButton {
        id: btnDelete

        anchors.left: parent.left
        anchors.leftMargin: 6
        srcUp: "qrc:/assets/deleteU.svg"
        srcFocus: "qrc:/assets/deleteF.svg"
        srcDisable: "qrc:/assets/deleteX.svg"

        onClicked: control.model.remove(control.currentIndex)
    }
}
