import QtQuick
import "../../Toolbar" as Toolbar

// The filter toggle over the device list.
Rectangle {
    id: control

    required property var model

    readonly property var modelStyle: mainModel.collection.style

    height: modelStyle.size.height.pageToolbar - 8
    color: modelStyle.color.general.tertiary
    radius: 4

    Toolbar.PageButton {
        id: filter

        readonly property string suffix: control.model.filter ? "" : "No"

        anchors.left: parent.left
        anchors.leftMargin: 6
        srcUp: "qrc:/assets/filter%1U.svg".arg(suffix)
        srcFocus: "qrc:/assets/filter%1F.svg".arg(suffix)

        onClicked: control.model.filter = !control.model.filter
    }
}
