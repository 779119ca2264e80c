pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components/Columns.js" as Columns
import "../../../Components/Text" as Text
import QtQuick.Controls as Ctrls
import "../../../Components" as Components

// One row per log file of the receiver; a click selects it. The list is read
// again when automatic recording stops, unless a download has the link.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    required property var modelLogfile
    required property real widthName
    required property real widthDate
    // The parts of the width the name and the date take, which the widths
    // given follow: what the least width is told by.
    property real shareName: 0.40
    property real shareDate: 0.34
    readonly property var files: modelLogfile.list.files
    readonly property var modelStyle: mainModel.collection.style
    readonly property bool android: Qt.platform.os === "android"
    readonly property color colorSelected: modelStyle.color.general.tertiary
    // Any row may be the selected one, set larger and bold.
    readonly property font fontSelected: Qt.font({ family: Qt.application.font.family, bold: true,
                                                   pointSize: modelStyle.size.text.label + (android ? 1 : 2) })
    // The columns take their parts of the width: the width at which each of
    // them holds the widest word of every file's text, clear of its
    // neighbours, the size's within its margins. Read from the model, not
    // from the rows laid out: which of them are laid out follows the list's
    // height, which a sideways scroll of the page changes.
    readonly property real leastWidth: Math.max(columnLeast(names) / shareName, columnLeast(dates) / shareDate,
                                                (columnLeast(sizes) + 4) / (1 - shareName - shareDate))

    function columnLeast(texts: Text.Widest): real {
        return texts.widestWord + 2 * Columns.padding(fontSelected)
    }

    clip: true
    model: files
    spacing: 0

    delegate: Item {
        id: row

        required property string name
        required property string size
        required property string date
        readonly property bool selected: name === control.files.selectedName

        width: ListView.view.width
        height: control.modelStyle.size.height.cell

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: row.selected ? control.colorSelected : "transparent"

            Text.Selectable {
                id: nameCell

                anchors.left: parent.left
                width: control.widthName
                horizontalAlignment: Qt.AlignLeft
                selected: row.selected
                fontShift: row.selected ? (control.android ? 1 : 2) : 0
                text: row.name
            }

            Text.Selectable {
                anchors.left: nameCell.right
                anchors.right: dateCell.left
                selected: row.selected
                fontShift: nameCell.fontShift
                text: row.size
            }

            Text.Selectable {
                id: dateCell

                anchors.right: parent.right
                width: control.widthDate
                selected: row.selected
                fontShift: nameCell.fontShift
                text: row.date
            }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onClicked: control.files.selectedName = row.name
        }
    }

    Text.Widest {
        id: names

        model: control.files
        role: "name"
        font: control.fontSelected
    }

    Text.Widest {
        id: sizes

        model: control.files
        role: "size"
        font: control.fontSelected
    }

    Text.Widest {
        id: dates

        model: control.files
        role: "date"
        font: control.fontSelected
    }

    Connections {
        target: control.modelLogfile.file.afrmData.mode

        function onValueChanged() {
            if (control.modelLogfile.file.afrmData.mode.value === false && !mainModel.isDownloadMode())
                control.modelLogfile.list.update()
        }
    }
}
