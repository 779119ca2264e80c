pragma ComponentBehavior: Bound
import QtQuick
import "../Components" as Components
import "../Components/Columns.js" as Columns
import "../Components/Text" as Text

// The frame of the families' satellite tables: rows in sections by system,
// equal cells, the top row kept in place while rows come and go, and the
// model told when the operator scrolls.
Components.ScrollList {
    id: control

    required property var listDelegate
    required property var listSectionDelegate
    // The headings a system's header shows over its cells, and their type at
    // its smallest: a cell is never narrower than its widest heading there.
    property var headingsOf: section => []
    property font fontHeading: Qt.font({ family: Qt.application.font.family, bold: true,
                                         pointSize: mainModel.collection.style.size.text.label - 2 })
    readonly property real widthLeast: headings.widestWord
                                       + Columns.advanceIn(Qt.font({ family: Qt.application.font.family, bold: true,
                                                                     pointSize: mainModel.collection.style.size.text.label }), " ")
    // The cells share the row equally, but the system's title over the icons
    // keeps the width of the widest word of its titles and no cell is narrower than
    // its headings: where the row is narrow, the other cells give the title
    // what it lacks, and where even that does not hold them, the rows are as
    // wide as their cells and the list scrolls sideways.
    readonly property real widthCell: model ? Math.max(widthLeast, Math.min(rowWidth / model.columns,
                                                       (rowWidth - titles.widestWord) / (model.columns - 1))) : 0
    readonly property real widthList: model ? Math.max(rowWidth, titles.widestWord + (model.columns - 1) * widthCell) : rowWidth
    readonly property real heightCell: mainModel.collection.style.size.height.cell
    // The model index of the row to keep at the top of the view.
    property int indexAtPos: -1

    function positionAtKept() {
        if (indexAtPos >= 0 && indexAtPos < count)
            positionViewAtIndex(indexAtPos, ListView.Beginning)
    }

    anchors.fill: parent
    anchors.topMargin: 8
    // Rows too wide for the view go on to the right: the sign of it stands
    // below them, and the sign that they go on down beside them, where the
    // view leaves them room, never over a row.
    // Told from the frame's width, not the list's, which it narrows.
    readonly property real widthRowLeast: model ? titles.widestWord + (model.columns - 1) * widthLeast : 0
    readonly property bool sideways: parent ? widthRowLeast > parent.width - down.width : false
    anchors.bottomMargin: sideways ? across.height : 0
    anchors.rightMargin: sideways ? down.width : 0
    indicatorInside: !sideways
    // Read from the least widths alone: the rows' own width follows the
    // indicator's gutter, which follows the content.
    contentWidth: Math.max(width, widthRowLeast)

    Components.ScrollIndicator {
        id: across

        parent: control.parent
        x: control.x
        y: control.y + control.height
        width: control.width
        orientation: Qt.Horizontal
        size: control.visibleArea.widthRatio
        position: control.visibleArea.xPosition
        active: control.movingHorizontally
        visible: control.sideways
    }

    Components.ScrollIndicator {
        id: down

        parent: control.parent
        x: control.x + control.width
        y: control.y
        height: control.height
        orientation: Qt.Vertical
        size: control.visibleArea.heightRatio
        position: control.visibleArea.yPosition
        active: control.movingVertically
        visible: control.sideways
    }

    Text.Widest {
        id: titles

        model: control.model
        role: "systemText"
        shown: section => control.model.title(section)
        font: Qt.font({ family: Qt.application.font.family, pointSize: 11, bold: true })
    }

    Text.Widest {
        id: headings

        model: control.model
        role: "systemText"
        shown: section => control.headingsOf(section).join(" ")
        font: control.fontHeading
    }

    delegate: listDelegate
    section.property: "systemText"
    section.criteria: ViewSection.FullString
    section.delegate: listSectionDelegate

    onCountChanged: {
        positionAtKept()
        const top = indexAt(contentX, contentY)
        if (top !== -1)
            indexAtPos = top
        positionAtKept()
    }

    onMovementStarted: model.onStartScrolling()

    onMovementEnded: {
        indexAtPos = indexAt(contentX, contentY)
        // A section header at the top edge: the row under it.
        if (indexAtPos === -1)
            indexAtPos = indexAt(contentX, contentY + heightCell)
        model.onStopScrolling()
    }
}
