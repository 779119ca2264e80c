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
    // A selected row's type, larger than the others' and bold, and the same
    // at the other rows' size, the least it shrinks to where its column is
    // narrower than its larger type.
    readonly property font fontSelected: Qt.font({ family: Qt.application.font.family, bold: true,
                                                   pointSize: mainModel.collection.style.size.text.label
                                                              + (android ? 1 : 2) })
    readonly property font fontPlain: Qt.font({ family: Qt.application.font.family, bold: true,
                                                pointSize: mainModel.collection.style.size.text.label })
    // The heads' type, two points larger, kept.
    readonly property font fontTitle: Qt.font({ family: Qt.application.font.family, bold: true,
                                                pointSize: mainModel.collection.style.size.text.label + 2 })

    anchors.fill: parent

    // A name, a size and a date are never broken: each column takes the
    // room of its widest text as a selected row draws it, or where those do
    // not all fit, as the other rows draw it; where even those do not fit, a
    // date may go on two lines between its day and its time, as a size may
    // between its number and its unit. A head keeps its size.
    Components.ColumnSet {
        id: columns

        rows: control.model.list.files
        columns: [{ role: "name", share: control.shareName, titleFont: control.fontTitle,
                    font: control.fontSelected, shortFont: control.fontPlain },
                  { role: "size", rest: true, wraps: true, titleFont: control.fontTitle,
                    font: control.fontSelected, shortFont: control.fontPlain },
                  { role: "date", share: control.shareDate, titleFont: control.fontTitle, shortWraps: true,
                    font: control.fontSelected, shortFont: control.fontPlain }]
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
