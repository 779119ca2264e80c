pragma ComponentBehavior: Bound
import QtQuick
import "../../../../../../Components/Text" as Text
import "../../../../../../Components" as Components

// The caster's mount points with their data formats; a click takes the mount
// point into the NTRIP client and closes the page. A table whose columns,
// where it is given them, share the row between the two so that a
// title stays whole on its two lines and a mount point or a format whole on
// its one; the scroll indicator keeps a gutter of its own beside the rows,
// never over a title or a format.
Components.Table {
    id: control

    required property var stack
    required property var modelMountPoint
    readonly property var modelStyle: mainModel.collection.style
    readonly property real heightCell: modelStyle.size.height.cell
    // The widths of the mount point's and the format's columns: the table's
    // shares, where the list is a table's; else half the row each.
    property var widths: [rowWidth / 2, rowWidth / 2]
    property bool showSelection: false


    header: Rectangle {
        id: header

        readonly property color textColor: "white"
        // The titles, for their columns to be measured as they are set.
        readonly property var titles: [mountPointTitle.text, dataFormatTitle.text]
        readonly property font titleFont: mountPointTitle.font

        width: control.rowWidth
        height: control.heightCell
        color: control.modelStyle.color.general.tertiary

        Text.Title {
            id: mountPointTitle

            width: control.widths[0]
            height: header.height
            text: qsTr("Mount Point")
            fontShift: 1
            color: header.textColor
        }

        Text.Title {
            id: dataFormatTitle

            x: control.widths[0]
            width: control.widths[1]
            height: header.height
            text: qsTr("Data Format")
            fontShift: 1
            color: header.textColor
        }
    }

    delegate: Rectangle {
        id: row

        required property int index
        required property string mountPoint
        required property string dataFormat

        width: control.rowWidth
        height: control.heightCell
        radius: 2
        color: control.showSelection && ListView.isCurrentItem ? control.modelStyle.color.general.secondary : "transparent"

        Text.Cell {
            width: control.widths[0]
            text: row.mountPoint
        }

        Text.Cell {
            x: control.widths[0]
            width: control.widths[1]
            text: row.dataFormat
        }

        MouseArea {
            anchors.fill: parent

            onClicked: {
                control.showSelection = true
                control.currentIndex = row.index
                if (control.modelMountPoint)
                    // Written as the parameter rows write: the model checks it before sending.
                    Reflect.set(control.modelMountPoint, "value", row.mountPoint)
                control.stack.pop()
            }
        }
    }
}
