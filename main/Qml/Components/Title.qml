import QtQuick
import "." as Components
import main as App
import "Least.js" as Least

Components.Text {
    id: control

    required property string name
    // The width that shows its widest word whole at the least size it gets
    // to; a heading kept on one line, the whole line there, clear of what
    // stands beside it.
    readonly property real leastWidth: {
        const smallest = App.TextMeasure.resized(font, minimumPointSize)
        return maximumLineCount === 1 ? App.TextMeasure.whole(smallest, name) + 2 * Least.padding(font)
                                      : App.TextMeasure.widestRun(smallest, name)
    }

    text: name
    verticalAlignment: Qt.AlignTop
    fontShift: 4
    font.bold: true
    color: modelStyle.color.general.primary
}
