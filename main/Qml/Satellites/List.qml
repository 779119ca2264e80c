pragma ComponentBehavior: Bound
import QtQuick
import "../Components" as Components

// The frame of the families' satellite tables: rows in sections by system,
// equal cells, the top row kept in place while rows come and go, and the
// model told when the operator scrolls.
Components.Table {
    id: control

    required property var listDelegate
    required property var listSectionDelegate
    // The headings a system's header shows over its cells, and whether they
    // keep the titles' usual size where a cell is narrow rather than get
    // smaller: a cell is never narrower than its widest heading.
    property var headingsOf: section => []
    property bool headingsFixed: false
    // The system's title over the icons, in its header's type.
    readonly property font fontTitle: Qt.font({ family: Qt.application.font.family, pointSize: 11, bold: true })
    // The systems the rows show, each once: their titles and headings are
    // what the columns are measured by, not every row's values, which
    // change at every epoch.
    readonly property var systems: sections.shown === "" ? [] : sections.shown.split("\n")
    // The cells share the row equally, but the system's title over the icons
    // keeps the width of the widest of its titles: where the row is narrow,
    // the other cells give the title what it lacks, and where even that does
    // not hold them, the rows are as wide as their cells and the list
    // scrolls sideways.
    columns: Components.ColumnSet {
        columns: {
            // A bare list, without titles of its systems, leaves their column none.
            const titles = control.systems.map(section => String(control.model.title?.(section) ?? ""))
            const headings = control.systems.map(section => control.headingsOf(section).join(" ")).join(" ")
            return [{ share: 1, values: titles, wraps: true, font: control.fontTitle }]
                .concat(Array(Math.max(0, (control.model?.columns ?? 1) - 1))
                        .fill({ share: 1, title: headings, titleFixed: control.headingsFixed }))
        }
    }
    readonly property real widthCell: columns.widths[1] ?? 0
    readonly property real widthList: rowWidth
    readonly property real heightCell: mainModel.collection.style.size.height.cell
    // The model index of the row to keep at the top of the view.
    property int indexAtPos: -1

    function positionAtKept() {
        if (indexAtPos >= 0 && indexAtPos < count)
            positionViewAtIndex(indexAtPos, ListView.Beginning)
    }

    anchors.fill: parent
    anchors.topMargin: 8

    Instantiator {
        id: sections

        // Read again as rows come and go or change their system, one name a
        // line: the columns are measured again only where the names change.
        readonly property string shown: {
            const names = []
            for (let i = 0; i < count; ++i) {
                const name = objectAt(i)?.systemText
                if (name !== undefined && !names.includes(name))
                    names.push(name)
            }
            return names.join("\n")
        }

        model: control.model
        delegate: QtObject {
            required property string systemText
        }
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
