import QtQuick
import "../../Components" as Components
import "Oaf" as Oaf

// The receiver's options: what it has now, what was bought and what is leased
// until when; sortable by column. A name may wrap between its words; a number
// or a date is one word and never breaks, even in a marked row's larger bold
// type.
Components.Table {
    id: control

    required property int page
    readonly property int marginHor: 2
    readonly property var widths: columns.widths
    readonly property font fontMarked: Qt.font({ family: Qt.application.font.family, bold: true,
                                                 pointSize: mainModel.collection.style.size.text.label + 2 })

    // The model's columns share the rows' width equally, each with a margin
    // on its left and the last on its right too; the date's column reaches
    // over the columns the model counts beyond the five shown. The heads
    // keep their own size; the values stand apart by those margins alone.
    columns: Components.ColumnSet {
        readonly property var fontHead: control.headerItem?.fontHead

        rows: control.model
        spacing: control.marginHor * (control.model.columns + 1)
        columns: [{ role: "name", share: 1, wraps: true, padded: false, font: control.fontMarked, titleFont: fontHead },
                  { role: "current", share: 1, padded: false, font: control.fontMarked, titleFont: fontHead },
                  { role: "purchased", share: 1, padded: false, font: control.fontMarked, titleFont: fontHead },
                  { role: "leased", share: 1, padded: false, font: control.fontMarked, titleFont: fontHead },
                  { role: "date", share: Math.max(1, control.model.columns - 4), padded: false,
                    font: control.fontMarked, titleFont: fontHead }]
    }

    heading: Oaf.Header {
        model: control.model
        widths: control.widths
        marginHor: control.marginHor
    }

    view: Oaf.List {
        model: control.model
        widths: control.widths
        marginHor: control.marginHor
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
