import QtQuick
import "ListPanel" as ListPanel

// The receiver's log files: a toolbar acting on the selected file over the
// sortable column header and the list.
Item {
    id: control

    required property var model
    readonly property bool android: Qt.platform.os === "android"
    // The parts of the width the name and the date columns take; the size
    // takes the rest between them.
    readonly property real shareName: android ? 0.32 : 0.40
    readonly property real shareDate: 0.34

    anchors.fill: parent

    ListPanel.Toolbar {
        id: toolbar

        width: parent.width
        model: control.model
    }

    ListPanel.Header {
        id: header

        anchors.top: toolbar.bottom
        width: parent.width
        widthName: width * control.shareName
        widthDate: width * control.shareDate
        shareName: control.shareName
        shareDate: control.shareDate
    }

    ListPanel.List {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        modelLogfile: control.model
        widthName: width * control.shareName
        widthDate: width * control.shareDate
        shareName: control.shareName
        shareDate: control.shareDate
    }
}
