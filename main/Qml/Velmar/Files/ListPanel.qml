import QtQuick
import "../../Components" as Components
import "../../Components/Text" as Text
import "ListPanel" as ListPanel

// The receiver's stored files: toolbar, sortable header and list, and a notice
// when the receiver holds more files than it lists.
Item {
    id: control

    required property var model
    readonly property var modelFiles: model.files
    readonly property bool android: Qt.platform.os === "android"
    readonly property real widthName: columns.widths[0]
    readonly property real widthDate: columns.widths[2]
    // A selected row's type, larger than the others' and bold.
    readonly property font fontSelected: Qt.font({
        family: Qt.application.font.family, bold: true,
        pointSize: mainModel.collection.style.size.text.label + (android ? 1 : 2) })
    // A selected row in the other rows' size, the least its text shrinks to
    // where its column is narrower than its larger type: the bold type is
    // the wider of the two at that size.
    readonly property font fontPlain: Qt.font({ family: Qt.application.font.family, bold: true,
                                                pointSize: mainModel.collection.style.size.text.label })
    readonly property bool largeList: modelFiles.count !== modelFiles.total

    anchors.fill: parent

    ListPanel.Toolbar {
        id: toolbar

        anchors.top: parent.top
        model: control.model
    }

    // A name, a size and a date are never broken: each column takes the
    // room of its widest text as a selected row draws it, or where those do
    // not all fit, as the other rows draw it; where even those do not fit (a
    // phone), a date may go on two lines between its day and its time, as a
    // size may between its number and its unit. The titles get no smaller
    // than the rows' usual size. The size column lies between the other two,
    // 2 px clear of each, and each column keeps 2 px from its outer edge: 8
    // px of the row are no column's.
    Components.ColumnSet {
        id: columns

        rows: control.modelFiles
        spacing: 8
        columns: [{ role: "name", share: control.android ? 0.32 : 0.40, titleFixed: true,
                    font: control.fontSelected, shortFont: control.fontPlain },
                  { role: "size", rest: true, wraps: true, titleFixed: true,
                    font: control.fontSelected, shortFont: control.fontPlain },
                  { role: "date", share: 0.34, titleFixed: true, shortWraps: true,
                    font: control.fontSelected, shortFont: control.fontPlain }]
    }

    // The header stays above the rows; both scroll sideways where the panel
    // is too narrow for a whole name, size and date, flicked or brought into
    // sight, either taking the other along. Its band runs on over the rows'
    // scroll indicator.
    Flickable {
        id: heading

        // The heads go sideways with the rows: the list asks the room for both.
        readonly property bool widensPanel: false

        anchors.top: toolbar.bottom
        width: control.width
        height: header.height
        clip: true
        contentWidth: table.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: table.sideways

        onContentXChanged: table.contentX = contentX

        ListPanel.Header {
            id: header

            width: table.rowWidth + table.indicatorRoom
            model: control.modelFiles
            gutter: table.indicatorRoom
            widthName: control.widthName
            widthDate: control.widthDate
        }
    }

    ListPanel.List {
        id: table

        anchors.top: heading.bottom
        anchors.bottom: control.largeList ? notice.top : parent.bottom
        anchors.bottomMargin: 10
        width: control.width
        model: control.modelFiles
        columns: columns
        heading: header
        widthName: control.widthName
        widthDate: control.widthDate

        onContentXChanged: heading.contentX = contentX
    }

    Text.Cell {
        id: notice

        anchors.verticalCenter: undefined
        anchors.bottom: parent.bottom
        color: "red"
        text: qsTr("The current firmware implementation does not allow viewing a large number of files in the list")
        visible: control.largeList
    }
}
