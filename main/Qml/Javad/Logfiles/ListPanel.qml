import QtQuick
import "../../Components" as Components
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
    // A selected row's type, larger than the others' and bold: any row may
    // be the selected one.
    readonly property font fontSelected: Qt.font({ family: Qt.application.font.family, bold: true,
                                                   pointSize: mainModel.collection.style.size.text.label
                                                              + (android ? 1 : 2) })
    // The heads' type, two points larger, kept.
    readonly property font fontTitle: Qt.font({ family: Qt.application.font.family, bold: true,
                                                pointSize: mainModel.collection.style.size.text.label + 2 })

    anchors.fill: parent

    // Each column holds the widest word of every file's text as a selected
    // row draws it; a text may go on two lines between its words. A head
    // keeps its size.
    Components.ColumnSet {
        id: columns

        rows: control.model.list.files
        columns: [{ role: "name", share: control.shareName, wraps: true, font: control.fontSelected,
                    titleFont: control.fontTitle },
                  { role: "size", rest: true, wraps: true, font: control.fontSelected, titleFont: control.fontTitle },
                  { role: "date", share: control.shareDate, wraps: true, font: control.fontSelected,
                    titleFont: control.fontTitle }]
    }

    ListPanel.Toolbar {
        id: toolbar

        width: parent.width
        model: control.model
    }

    ListPanel.Header {
        id: header

        anchors.top: toolbar.bottom
        width: parent.width
        widthName: columns.widths[0]
        widthDate: columns.widths[2]
    }

    ListPanel.List {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        modelLogfile: control.model
        columns: columns
        heading: header
        widthName: columns.widths[0]
        widthDate: columns.widths[2]
    }
}
