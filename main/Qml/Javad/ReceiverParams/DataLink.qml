pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as Ctrls
import "../../Components" as Components
import "../../Components/Columns.js" as Columns
import "../../Components/Text" as Text
import "DataLink" as DataLink

// The links the receiver takes corrections from, one row each under a header
// that scrolls away with them. The columns share the row in nine units, none
// narrower than its title's widest word and its widest value and a space: a
// port or a number never breaks, a decoder's name may wrap between its words.
// Where that is more than the panel's width, the list scrolls sideways, its
// own scroll indicator at the rows' end.
Flickable {
    id: control

    required property int page
    required property var model

    // The port cell stands this far in from the row's left edge.
    readonly property real marginLeft: 2
    readonly property real widthCell: (list.rowWidth - marginLeft) / 9
    readonly property font fontCell: Qt.font({ family: Qt.application.font.family,
                                               pointSize: mainModel.collection.style.size.text.label })
    readonly property var least: {
        const titles = list.headerItem ? list.headerItem.least : []
        const space = metrics.height > 0 ? metrics.advanceWidth(" ") : 0
        const values = [port.widest, decoder.widestWord, refStation.widest, time.widest, good.widest,
                        bad.widest, quality.widest, latency.widest, period.widest]
        return values.map((value, i) => Math.max(value > 0 ? value + space : 0, titles[i] ?? 0))
    }
    // The width the columns need whole, with room for the list's scroll
    // indicator beside them.
    readonly property real need: least.reduce((sum, width) => sum + width, marginLeft)
                                 + list.Ctrls.ScrollIndicator.vertical.width
    readonly property var widths: Columns.share(list.rowWidth - marginLeft, [1.2, 1.7, 0.9, 0.8, 1.2, 0.7, 0.9, 0.8, 0.8], least)
    readonly property real widthPort: widths[0]
    readonly property real widthDecoder: widths[1]
    readonly property real widthRefStation: widths[2]
    readonly property real widthTime: widths[3]
    readonly property real widthGood: widths[4]
    readonly property real widthBad: widths[5]
    readonly property real widthQuality: widths[6]
    readonly property real widthLatency: widths[7]
    readonly property real widthPeriod: widths[8]
    readonly property real heightCell: mainModel.collection.style.size.height.cell - 6

    clip: true
    contentWidth: Math.max(width, need)
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds

    Ctrls.ScrollIndicator.horizontal: Components.ScrollIndicator {
        id: sideways
    }

    FontMetrics {
        id: metrics

        font: control.fontCell
    }

    Text.Widest {
        id: port

        model: control.model
        role: "port"
        font: control.fontCell
    }

    Text.Widest {
        id: decoder

        model: control.model
        role: "decoder"
        font: control.fontCell
    }

    Text.Widest {
        id: refStation

        model: control.model
        role: "refStation"
        font: control.fontCell
    }

    Text.Widest {
        id: time

        model: control.model
        role: "time"
        font: control.fontCell
    }

    Text.Widest {
        id: good

        model: control.model
        role: "good"
        font: control.fontCell
    }

    Text.Widest {
        id: bad

        model: control.model
        role: "bad"
        font: control.fontCell
    }

    Text.Widest {
        id: quality

        model: control.model
        role: "quality"
        font: control.fontCell
    }

    Text.Widest {
        id: latency

        model: control.model
        role: "latency"
        font: control.fontCell
    }

    Text.Widest {
        id: period

        model: control.model
        role: "period"
        font: control.fontCell
    }

    Components.ScrollList {
        id: list

        width: control.contentWidth
        // The last row stands clear of the sideways indicator.
        height: control.height - (sideways.contentItem.visible ? sideways.height : 0)
        model: control.model

        header: DataLink.Header {
            width: list.rowWidth
            height: control.heightCell
            widthPort: control.widthPort
            widthDecoder: control.widthDecoder
            widthRefStation: control.widthRefStation
            widthTime: control.widthTime
            widthGood: control.widthGood
            widthBad: control.widthBad
            widthQuality: control.widthQuality
            widthLatency: control.widthLatency
            widthPeriod: control.widthPeriod
        }

        delegate: DataLink.Delegate {
            width: list.rowWidth
            height: control.heightCell
            widthPort: control.widthPort
            widthDecoder: control.widthDecoder
            widthRefStation: control.widthRefStation
            widthTime: control.widthTime
            widthGood: control.widthGood
            widthBad: control.widthBad
            widthQuality: control.widthQuality
            widthLatency: control.widthLatency
            widthPeriod: control.widthPeriod
        }
    }

    Components.PageAction {
        page: control.page
        model: control.model
    }
}
