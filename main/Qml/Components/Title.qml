import QtQuick
import "." as Components
import "Columns.js" as Columns

Components.Text {
    id: control

    required property string name
    // The width that shows its widest word whole at the least size it gets
    // to; a heading kept on one line, the whole line there, clear of what
    // stands beside it.
    readonly property real leastWidth: {
        const smallest = Qt.font({ family: font.family, bold: true, pointSize: minimumPointSize })
        return maximumLineCount === 1 ? Columns.lineLeast(smallest, name) + 2 * Columns.padding(font)
                                      : Columns.widestWordIn(smallest, name)
    }

    text: name
    verticalAlignment: Qt.AlignTop
    fontShift: 4
    font.bold: true
    color: modelStyle.color.general.primary
}
