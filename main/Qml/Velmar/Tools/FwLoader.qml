import QtQuick
import "../../Components" as Components
import "FwLoader" as FwLoader

// New firmware in three stages: get the file, put it on the receiver's drive,
// reset the receiver to install it. The later stages wait for the file.
Item {
    id: control

    required property int page
    required property var model
    readonly property var lastChild: visibleChildren.length > 0 ? visibleChildren[visibleChildren.length - 1] : null

    height: lastChild ? lastChild.y + lastChild.height : 0

    Components.PageAction {
        model: control.model
        page: control.page
    }

    FwLoader.Download {
        id: download

        readonly property bool complete: control.model.downloadStage.complete

        anchors.top: parent.top
        anchors.topMargin: 10
        model: control.model
    }

    FwLoader.Upload {
        id: upload

        anchors.top: download.bottom
        anchors.topMargin: 40
        visible: download.complete
        model: control.model
    }

    FwLoader.Reset {
        anchors.top: upload.bottom
        anchors.topMargin: 40
        visible: upload.visible
        model: control.model
    }
}
