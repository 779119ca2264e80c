import QtQuick
import "." as Components
import "Columns.js" as Columns

Components.Text {
    id: control

    required property string name
    // The width that shows its widest word whole at the smallest size.
    readonly property real leastWidth: Columns.widestWordIn(Qt.font({ family: font.family, bold: true,
                                                                     pointSize: Columns.smallest(modelStyle) }), name)

    text: name
    verticalAlignment: Qt.AlignTop
    fontShift: 4
    font.bold: true
    color: modelStyle.color.general.primary
}
