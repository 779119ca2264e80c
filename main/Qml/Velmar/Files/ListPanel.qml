import QtQuick
import "../../Components/Columns.js" as Columns
import "../../Components/Text" as Text
import "ListPanel" as ListPanel

// The receiver's stored files: toolbar, sortable header and list, and a notice
// when the receiver holds more files than it lists.
Item {
    id: control

    required property var model
    readonly property var modelFiles: model.files
    readonly property bool android: Qt.platform.os === "android"
    // A file name, a size and a date are never broken: where its share of
    // the width is too narrow, a column takes the room of its widest text as
    // a selected row draws it (of a size, its widest word), or where those do
    // not all fit, as the other rows draw it; where even those do not fit (a
    // phone), a date may go on two lines between its day and its time. The
    // others share the rest. The size column lies between the other two, 2 px
    // clear of each, and its text a space of its type (a selected row's, the
    // larger) further, clear of a name and of a date that fill their columns;
    // each column keeps 2 px from its outer edge.
    readonly property real clear: 4 + 2 * Columns.advanceIn(fontSelected, " ")
    readonly property var leastSelected: [Math.max(header.widestWords[0], names.widest),
                                          Math.max(header.widestWords[1], sizes.widestWord) + clear,
                                          Math.max(header.widestWords[2], dates.widest)]
    readonly property var leastPlain: [Math.max(header.widestWords[0], names.plainWidest),
                                       Math.max(header.widestWords[1], sizes.plainWidestWord) + clear,
                                       Math.max(header.widestWords[2], dates.plainWidest)]
    readonly property var leastTight: [Math.max(header.leastWords[0], names.plainWidest),
                                       Math.max(header.leastWords[1], sizes.plainWidestWord) + clear,
                                       Math.max(header.leastWords[2], dates.plainWidestWord)]
    // The rows' width, the scroll bar's gutter left aside.
    readonly property real room: list.rowWidth
    readonly property var widths: Columns.share(room, [android ? 0.32 : 0.40, android ? 0.34 : 0.26, 0.34],
                                                [leastSelected, leastPlain].find(least => control.fits(least)) ?? leastTight, true)
    readonly property real widthName: widths[0]
    readonly property real widthDate: widths[2]
    readonly property font fontSelected: Qt.font({
        family: Qt.application.font.family, bold: true,
        pointSize: mainModel.collection.style.size.text.label + (android ? 1 : 2) })
    // A selected row in the other rows' size, the least its text shrinks to
    // where its column is narrower than its larger type: the bold type is
    // the wider of the two at that size.
    readonly property font fontPlain: Qt.font({ family: Qt.application.font.family, bold: true,
                                                pointSize: mainModel.collection.style.size.text.label })
    readonly property bool largeList: modelFiles.count !== modelFiles.total

    function fits(least: var): bool {
        return least.reduce((a, b) => a + b) <= room
    }

    anchors.fill: parent

    Text.Widest {
        id: names

        model: control.modelFiles
        role: "name"
        font: control.fontSelected
        plainFont: control.fontPlain
    }

    Text.Widest {
        id: sizes

        model: control.modelFiles
        role: "size"
        font: control.fontSelected
        plainFont: control.fontPlain
    }

    Text.Widest {
        id: dates

        model: control.modelFiles
        role: "date"
        font: control.fontSelected
        plainFont: control.fontPlain
    }

    ListPanel.Toolbar {
        id: toolbar

        anchors.top: parent.top
        model: control.model
    }

    ListPanel.Header {
        id: header

        anchors.top: toolbar.bottom
        model: control.modelFiles
        gutter: list.indicatorGutter
        widthName: control.widthName
        widthDate: control.widthDate
    }

    ListPanel.List {
        id: list

        anchors.top: header.bottom
        anchors.bottom: control.largeList ? notice.top : parent.bottom
        anchors.bottomMargin: 10
        width: control.width
        model: control.modelFiles
        widthName: control.widthName
        widthDate: control.widthDate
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
