pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components/Columns.js" as Columns
import "../../../Components/Text" as Text
import "." as Current
import QtQuick.Controls as Ctrls
import "../../../Components" as Components

// The file being written: name, creation time and size, under a header row.
ListView {
    id: control

    Ctrls.ScrollIndicator.vertical: Components.ScrollIndicator {}

    readonly property var modelStyle: mainModel.collection.style
    readonly property real widthCell: (width - 8) / 3
    readonly property real heightCell: modelStyle.size.height.cell

    width: parent ? parent.width : 0
    height: contentHeight
    clip: true
    interactive: false

    header: Current.Header {
        width: control.width
        height: control.heightCell
        modelStyle: control.modelStyle
        widthCell: control.widthCell
    }

    delegate: Item {
        id: row

        required property string name
        required property string createTime
        required property string size

        // Three equal columns, 8 px of the row no column's: the widest
        // word of any of them whole in each.
        readonly property real leastWidth: 3 * Math.max(Columns.textLeast(nameText), Columns.textLeast(createTimeText),
                                                        Columns.textLeast(sizeText)) + 8

        width: ListView.view.width
        height: control.heightCell

        Text.Name {
            id: nameText

            width: control.widthCell
            font.bold: true
            text: row.name
        }

        Text.Cell {
            id: createTimeText

            anchors.left: nameText.right
            anchors.leftMargin: nameText.anchors.leftMargin
            width: control.widthCell
            font.bold: true
            text: row.createTime
        }

        Text.Cell {
            id: sizeText

            anchors.left: createTimeText.right
            anchors.leftMargin: nameText.anchors.leftMargin
            width: control.widthCell
            font.bold: true
            text: row.size
        }
    }
}
