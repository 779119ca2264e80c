import QtQuick
import "../../Components" as Components
import "../../Components/Columns.js" as Columns
import "../../Components/Text" as Text
import "Oaf" as Oaf

// The receiver's options: what it has now, what was bought and what is leased
// until when; sortable by column.
Item {
    id: control

    required property int page
    required property var model
    readonly property int marginHor: 2
    // The columns share the rows' width equally, but none is narrower than its
    // widest word: a name may wrap between its words, a number or a date is
    // one word and never breaks, even in a marked row's larger bold type.
    readonly property var widths: {
        const least = [Math.max(header.widestWords[0], names.widestWord),
                       Math.max(header.widestWords[1], current.widest),
                       Math.max(header.widestWords[2], purchased.widest),
                       Math.max(header.widestWords[3], leased.widest),
                       Math.max(header.widestWords[4], dates.widest)]
        const weights = []
        for (let i = 0; i < Math.max(model.columns, least.length); ++i)
            weights.push(1)
        return Columns.share(list.rowWidth - marginHor * (model.columns + 1), weights, least)
    }
    // The equal share of a column, which every column keeps while the widest
    // words fit.
    readonly property real widthCell: (width - marginHor * (model.columns + 1)) / model.columns
    readonly property font fontMarked: Qt.font({ family: Qt.application.font.family, bold: true,
                                                 pointSize: mainModel.collection.style.size.text.label + 2 })

    Text.Widest {
        id: names

        model: control.model
        role: "name"
        font: control.fontMarked
    }

    Text.Widest {
        id: current

        model: control.model
        role: "current"
        font: control.fontMarked
    }

    Text.Widest {
        id: purchased

        model: control.model
        role: "purchased"
        font: control.fontMarked
    }

    Text.Widest {
        id: leased

        model: control.model
        role: "leased"
        font: control.fontMarked
    }

    Text.Widest {
        id: dates

        model: control.model
        role: "date"
        font: control.fontMarked
    }

    Oaf.Header {
        id: header

        anchors.top: parent.top
        width: list.rowWidth
        model: control.model
        widths: control.widths
        marginHor: control.marginHor
    }

    Oaf.List {
        id: list

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: control.model
        widths: control.widths
        marginHor: control.marginHor
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
