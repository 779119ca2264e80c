import QtQuick
import "../../../../../../Components" as Components
import "../../../../../../Components/Text" as Text
import "." as SourceTable

// The source-table page: waiting for the caster, then its mount points, or
// why there are none. Each view tells the page the least width that shows
// its texts whole.
Item {
    id: control

    required property var stack
    required property var model
    required property var modelMountPoint
    readonly property var modelColor: mainModel.collection.style.color
    readonly property bool showTable: model.count !== 0
    readonly property bool showErrors: !showTable && model.error.count !== 0

    Text.Title {
        id: waiting

        anchors.fill: parent
        anchors.verticalCenter: undefined
        visible: !control.showTable && !control.showErrors
        text: qsTr("Waiting ...")
        fontShift: 10
        color: control.modelColor.general.tertiary
    }

    // The mount points and their formats in two columns that share the row
    // equally; a title keeps its size and goes on two lines between its
    // words, a mount point or a format is never broken.
    SourceTable.List {
        id: table

        anchors.fill: parent
        visible: control.showTable
        model: control.model
        stack: control.stack
        modelMountPoint: control.modelMountPoint
        widths: table.columns.widths
        columns: Components.ColumnSet {
            readonly property var fontTitle: table.headerItem?.titleFont

            rows: control.model
            columns: [{ role: "mountPoint", share: 1, titleFont: fontTitle },
                      { role: "dataFormat", share: 1, titleFont: fontTitle }]
        }
    }

    // A reason a row, each whole on the one line its row holds.
    SourceTable.Error {
        id: errors

        anchors.fill: parent
        visible: control.showErrors
        model: control.model.error
        columns: Components.ColumnSet {
            rows: control.model.error
            columns: [{ role: "name", share: 1 }]
        }
    }
}
