pragma ComponentBehavior: Bound
import QtQuick
import "../../Components/Text" as Text

// The text cells of a satellite row or of its system's header, one cell wide
// each (the row's `widthCell`), packed against the right edge in the order of
// their texts: whatever width the row has beyond its cells falls between them
// and its first cell (the icon or the system's title), which reaches to
// `start`. A cell is the delegate's type, a plain cell unless the user names
// another; the strip places it, sizes it and gives it its text.
Repeater {
    id: control

    property real widthCell: parent?.widthCell ?? 0
    // The row's roles the cells show, from left to right: a row's cells show
    // their values, each cell its own role, so that a value that changes
    // touches its own cell only. A header names its `texts` itself.
    property var roles: []
    property var texts: []
    // How many cells there are: as many as roles, or for a header, texts.
    readonly property int cells: roles.length > 0 ? roles.length : texts.length
    // The model that explains status codes: given one, a click on the cell of
    // the role `status` shows the code and its explanation in the status line.
    property var explainer: null
    readonly property int explained: explainer ? roles.indexOf("status") : -1
    // Where the first of the cells begins.
    readonly property real start: leftOf(0, parent?.width ?? 0, cells, widthCell)

    // The left edge of the cell at `index` of `count`: each cell's right edge
    // on the next one's left, the last on the row's right edge, measured off
    // cell by cell as edges anchored one to the next are.
    function leftOf(index: int, width: real, count: int, widthCell: real): real {
        let x = width
        for (let k = count; k > index; --k)
            x -= widthCell
        return x
    }

    // Only their count makes cells: texts that change at every epoch are
    // shown by the cells there are.
    model: cells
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
        item.x = Qt.binding(() => control.leftOf(index, control.parent?.width ?? 0, control.cells, control.widthCell))
        item.width = Qt.binding(() => control.widthCell)
        item.text = Qt.binding(() => control.roles.length > 0 ? String(control.parent?.[control.roles[index]] ?? "")
                                                               : String(control.texts[index] ?? ""))
    }
}
