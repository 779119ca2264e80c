pragma ComponentBehavior: Bound
import QtQuick
import "../../../Components/Text" as Text
import "." as Current
import "../../../Components" as Components

// The file being written: name, creation time and size, under a header row.
Components.Table {
    id: control

    readonly property var modelStyle: mainModel.collection.style
    readonly property real widthCell: (width - 8) / 3
    readonly property real heightCell: modelStyle.size.height.cell
    readonly property var widths: columns.widths
    readonly property font fontCell: Qt.font({ family: Qt.application.font.family, bold: true,
                                               pointSize: modelStyle.size.text.label })
    // The titles' type: a point larger, kept.
    readonly property font fontTitle: Qt.font({ family: Qt.application.font.family, bold: true,
                                                pointSize: modelStyle.size.text.label + 1 })

    // Three equal columns while the widest of them fits a third; narrower,
    // each keeps its own least width and the others share what is left. A
    // name is cut short after two lines rather than widen its column.
    columns: Components.ColumnSet {
        rows: control.model
        columns: [{ role: "name", share: 1, cut: true, font: control.fontCell, titleFont: control.fontTitle },
                  { role: "createTime", share: 1, wraps: true, font: control.fontCell, titleFont: control.fontTitle },
                  { role: "size", share: 1, wraps: true, font: control.fontCell, titleFont: control.fontTitle }]
    }
    // As tall as its rows, it asks its block for the room of its columns.
    fitsRows: true
    widensPanel: true
    width: parent ? parent.width : 0
    height: contentHeight
    clip: true

    header: Current.Header {
        width: control.rowWidth
        height: control.heightCell
        modelStyle: control.modelStyle
        widthCell: control.widthCell
        widths: control.widths
    }

    delegate: Item {
        id: row

        required property string name
        required property string createTime
        required property string size

        width: control.rowWidth
        height: control.heightCell

        Text.Name {
            id: nameText

            width: control.widths[0]
            font.bold: true
            text: row.name
        }

        Text.Cell {
            id: createTimeText

            anchors.left: nameText.right
            anchors.leftMargin: nameText.anchors.leftMargin
            width: control.widths[1]
            font.bold: true
            text: row.createTime
        }

        Text.Cell {
            id: sizeText

            anchors.left: createTimeText.right
            anchors.leftMargin: nameText.anchors.leftMargin
            anchors.right: parent.right
            anchors.rightMargin: nameText.anchors.leftMargin
            font.bold: true
            text: row.size
        }
    }
}
