pragma ComponentBehavior: Bound
import QtQuick
import "../../Components/Text" as Text

// The text cells of a satellite row or of its system's header, one cell wide
// each, packed against the right edge in the order of their texts: whatever
// width the row has beyond its cells falls between them and its first cell
// (the icon or the system's title), which reaches to `start`. A cell is the
// delegate's type, a plain cell unless the user names another; the strip
// places it, sizes it and gives it its text.
Repeater {
    id: control

    required property real widthCell
    // What the cells show, from left to right.
    required property var texts
    // The cell, by its place in `texts`, that holds a status code, and the
    // model that explains such codes: a click on the cell shows the code and
    // its explanation in the status line. None unless set.
    property int explained: -1
    property var explainer: null
    // Where the first of the cells begins.
    readonly property real start: (parent?.width ?? 0) - texts.length * widthCell

    // Only their count makes cells: texts that change at every epoch are
    // shown by the cells there are.
    model: texts.length
    delegate: Text.Cell {
        id: cell

        required property int index

        MouseArea {
            anchors.fill: parent
            enabled: cell.index === control.explained
            onClicked: mainModel.message(cell.text + ": " + control.explainer.statusDesc(cell.text))
        }
    }

    onItemAdded: (index, item) => {
        item.x = Qt.binding(() => (control.parent?.width ?? 0) - (control.texts.length - index) * control.widthCell)
        item.width = Qt.binding(() => control.widthCell)
        item.text = Qt.binding(() => control.texts[index] ?? "")
    }
}
