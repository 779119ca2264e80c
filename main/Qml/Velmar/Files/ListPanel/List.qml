pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components/Text" as Text
import QtQuick.Controls as Ctrls
import "../../../Components" as Components

// One row per file; a click selects the row's file through the model. The
// scroll indicator keeps a gutter of its own beside the rows, never over a
// date.
Components.Table {
    id: control

    required property real widthName
    required property real widthDate
    readonly property var modelStyle: mainModel.collection.style
    readonly property real heightCell: modelStyle.size.height.cell
    readonly property color colorSelected: modelStyle.color.general.tertiary
    readonly property bool android: Qt.platform.os === "android"
    readonly property int selFontShift: android ? 1 : 2
    // The room the scroll indicator keeps beside the rows.
    readonly property real indicatorGutter: Ctrls.ScrollIndicator.vertical.gutter

    clip: true
    spacing: 0
    highlightFollowsCurrentItem: false
    currentIndex: -1

    delegate: Item {
        id: row

        required property string name
        required property string size
        required property string date
        readonly property bool selected: name === control.model.selectedName

        width: control.rowWidth
        height: control.heightCell

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: row.selected ? control.colorSelected : "transparent"
        }

        Text.Selectable {
            id: nameText

            anchors.left: parent.left
            width: control.widthName
            selected: row.selected
            fontShift: row.selected ? control.selFontShift : 0
            horizontalAlignment: Text.Selectable.AlignLeft
            text: row.name
        }

        Text.Selectable {
            anchors.left: nameText.right
            anchors.right: dateText.left
            selected: row.selected
            fontShift: nameText.fontShift
            text: row.size
        }

        Text.Selectable {
            id: dateText

            anchors.right: parent.right
            width: control.widthDate
            selected: row.selected
            fontShift: nameText.fontShift
            text: row.date
        }

        MouseArea {
            anchors.fill: parent
            onClicked: control.model.selectedName = row.name
        }
    }
}
