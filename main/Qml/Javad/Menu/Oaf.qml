import QtQuick
import QtQuick.Controls as Ctrls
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
    // The least width of each column: its widest word, as a name may wrap
    // between its words; a number or a date is one word and never breaks,
    // even in a marked row's larger bold type.
    readonly property var least: [Math.max(header.widestWords[0], names.widestWord),
                                  Math.max(header.widestWords[1], current.widest),
                                  Math.max(header.widestWords[2], purchased.widest),
                                  Math.max(header.widestWords[3], leased.widest),
                                  Math.max(header.widestWords[4], dates.widest)]
    // The width the table needs to show every column whole, with room for
    // the list's scroll indicator. Narrower, the table scrolls sideways
    // rather than squeeze a column.
    readonly property real need: least.reduce((sum, width) => sum + width, 0) + marginHor * (model.columns + 1)
                                 + list.Ctrls.ScrollIndicator.vertical.width
    // The columns share the rows' width equally, none narrower than its least.
    readonly property var widths: {
        const weights = []
        for (let i = 0; i < Math.max(model.columns, least.length); ++i)
            weights.push(1)
        return Columns.share(list.rowWidth - marginHor * (model.columns + 1), weights, least)
    }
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

    Flickable {
        id: table

        Ctrls.ScrollIndicator.horizontal: Components.ScrollIndicator {
            id: sideways
        }

        anchors.fill: parent
        clip: true
        contentWidth: Math.max(width, control.need)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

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
            // The last row stands clear of the sideways indicator.
            anchors.bottomMargin: sideways.contentItem.visible ? sideways.height : 0
            width: table.contentWidth
            model: control.model
            widths: control.widths
            marginHor: control.marginHor
        }
    }

    Components.PageAction {
        model: control.model
        page: control.page
    }
}
