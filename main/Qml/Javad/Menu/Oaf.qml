import QtQuick
import "../../Components" as Components
import "Oaf" as Oaf

// The receiver's options: what it has now, what was bought and what is leased
// until when; sortable by column. A name may wrap between its words; a number
// or a date is one word and never breaks, even in a marked row's larger bold
// type.
Item {
    id: control

    required property int page
    required property var model
    readonly property int marginHor: 2
    // The cell width: the model's columns share the width equally, each with
    // a margin on its left and the last on its right too.
    readonly property real widthCell: (width - marginHor * (model.columns + 1)) / model.columns
    readonly property var widths: columns.widths
    readonly property font fontMarked: Qt.font({ family: Qt.application.font.family, bold: true,
                                                 pointSize: mainModel.collection.style.size.text.label + 2 })

    // The date's column reaches over the columns the model counts beyond
    // the five shown. The heads keep their own size; the values stand apart
    // by the margins alone. Where the columns do not fit, the heads scroll
    // sideways with the rows.
    Components.ColumnSet {
        id: columns

        readonly property var fontHead: header.fontHead

        rows: control.model
        spacing: control.marginHor * (control.model.columns + 1)
        columns: [{ role: "name", share: 1, wraps: true, padded: false, font: control.fontMarked, titleFont: fontHead },
                  { role: "current", share: 1, padded: false, font: control.fontMarked, titleFont: fontHead },
                  { role: "purchased", share: 1, padded: false, font: control.fontMarked, titleFont: fontHead },
                  { role: "leased", share: 1, padded: false, font: control.fontMarked, titleFont: fontHead },
                  { role: "date", share: Math.max(1, control.model.columns - 4), padded: false,
                    font: control.fontMarked, titleFont: fontHead }]
    }

    // The heads stay above the rows and go sideways with them: flicked, or
    // brought into sight, either takes the other along.
    Flickable {
        id: heading

        // The list below asks for the room the columns need, the heads' too.
        readonly property bool widensPanel: false

        width: list.width
        height: header.height
        clip: true
        contentWidth: list.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: list.sideways

        onContentXChanged: list.contentX = contentX

        Oaf.Header {
            id: header

            width: list.rowWidth
            model: control.model
            widthCell: control.widthCell
            widths: control.widths
            marginHor: control.marginHor
        }
    }

    Oaf.List {
        id: list

        anchors.fill: parent
        anchors.topMargin: heading.height
        model: control.model
        columns: columns
        heading: header
        widthCell: control.widthCell
        widths: control.widths
        marginHor: control.marginHor

        onContentXChanged: heading.contentX = contentX
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
