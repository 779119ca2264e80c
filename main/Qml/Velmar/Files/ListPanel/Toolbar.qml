import QtQuick
import "Toolbar" as Toolbar

Rectangle {
    id: control

    required property var model
    readonly property var modelStyle: mainModel.collection.style

    width: parent ? parent.width : 0
    height: modelStyle.size.height.pageToolbar
    radius: 4
    color: modelStyle.color.general.tertiary

    Toolbar.Delete {
        id: delete_

        anchors.left: parent.left
        anchors.leftMargin: 8
        model: control.model
    }

    Toolbar.RemoveAll {
        id: removeAll

        anchors.left: delete_.right
        anchors.leftMargin: delete_.anchors.leftMargin
        height: delete_.height
        modelList: control.model
    }

    Toolbar.Total {
        id: total

        anchors.left: removeAll.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 4
        height: control.height
        count: control.model.files.total
    }
}
