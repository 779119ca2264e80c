pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components/Text" as Text
import "../../../Components" as Components

// One row per log file of the receiver; a click selects it. The list is read
// again when automatic recording stops, unless a download has the link.
Components.Table {
    id: control

    required property var modelLogfile
    required property real widthName
    required property real widthDate
    readonly property var files: modelLogfile.list.files
    readonly property var modelStyle: mainModel.collection.style
    readonly property bool android: Qt.platform.os === "android"
    readonly property color colorSelected: modelStyle.color.general.tertiary
    // The indicator shows over the rows' end only while they move.
    indicatorOver: true
    clip: true
    model: files
    spacing: 0

    delegate: Item {
        id: row

        required property string name
        required property string size
        required property string date
        readonly property bool selected: name === control.files.selectedName

        width: control.rowWidth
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

    Connections {
        target: control.modelLogfile.file.afrmData.mode

        function onValueChanged() {
            if (control.modelLogfile.file.afrmData.mode.value === false && !mainModel.isDownloadMode())
                control.modelLogfile.list.update()
        }
    }
}
