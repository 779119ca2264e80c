import QtQuick
import "Toolbar" as Toolbar

// Delete and Download act on the selected file; the count of files at the right.
Rectangle {
    id: control

    required property var model
    readonly property var modelStyle: mainModel.collection.style

    width: parent ? parent.width : 0
    height: modelStyle.size.height.pageToolbar
    radius: 4
    color: modelStyle.color.general.tertiary

    Toolbar.Delete {
        id: deleteButton

        anchors.left: parent.left
        anchors.leftMargin: 8
        model: control.model
    }

    Toolbar.Download {
        id: downloadButton

        anchors.left: deleteButton.right
        anchors.leftMargin: 12
        model: control.model
    }

    Toolbar.Total {
        id: total

        anchors.left: downloadButton.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 4
        height: parent.height
        count: control.model.list.files.count
    }
}
