pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components" as Components
import "Files" as Files
import QtQuick.Controls as Ctrls

// One box per recording slot of the receiver.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    required property int page
    required property var modelLogfile
    readonly property var file: modelLogfile.file

    clip: true
    spacing: 0
    model: file.requestData.files.values

    delegate: Item {
        id: row

        required property int index

        width: ListView.view.width
        height: 204

        Files.File {
            anchors.fill: parent
            anchors.topMargin: 4
            model: control.modelLogfile
            index: row.index
        }
    }

    Components.PageAction {
        model: control.file
        page: control.page
    }
}
