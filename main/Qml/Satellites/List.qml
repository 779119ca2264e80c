pragma ComponentBehavior: Bound
import QtQuick
import "../Components" as Components

// The frame of the families' satellite tables: rows in sections by system,
// equal cells, the top row kept in place while rows come and go, and the
// model told when the operator scrolls.
Components.ScrollList {
    id: control

    required property var listDelegate
    required property var listSectionDelegate
    readonly property real widthList: rowWidth
    readonly property real widthCell: model ? rowWidth / model.columns : 0
    readonly property real heightCell: mainModel.collection.style.size.height.cell
    // The model index of the row to keep at the top of the view.
    property int indexAtPos: -1

    function positionAtKept() {
        if (indexAtPos >= 0 && indexAtPos < count)
            positionViewAtIndex(indexAtPos, ListView.Beginning)
    }

    anchors.fill: parent
    anchors.topMargin: 8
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
